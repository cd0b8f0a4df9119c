/*
 * Checks that DesktopRegistry, given folders to search, builds a MemoryRegistry whose system
 * information key names one program found there, and holds nothing else. Each case fills a fresh
 * temporary folder with scripts, some runnable and some not. It then reads the PATH value back
 * through the open, query and close calls a reader would make, and checks that no key is left
 * open.
 */
#include "desktop_registry.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace corvane {
namespace {

using testing::TempDir;
using testing::WriteFile;

// The "PATH" value of the system information key, or "" when the key or the
// value is not there. Every key opened is closed again.
std::string SystemInfoPath(ui::MemoryRegistry& registry) {
  ui::HKEY key = 0;
  // RegOpenKeyEx fills key through its reference argument; when the open fails there is no key to
  // close.
  if (registry.RegOpenKeyEx(ui::kHkeyLocalMachine, ui::kSysInfoKey, ui::kKeyRead, key) !=
      ui::kErrorSuccess)
    return "";
  unsigned char data[4096];
  std::uint32_t type = 0;
  // size goes in as the buffer's capacity and comes back as the byte count, so the string built
  // below keeps any trailing NUL.
  std::uint32_t size = sizeof data;
  const long result = registry.RegQueryValueEx(key, ui::kSysInfoValue, type, data, size);
  registry.RegCloseKey(key);
  if (result != ui::kErrorSuccess)
    return "";
  EXPECT_EQ(type, ui::kRegSz);
  return std::string(reinterpret_cast<const char*>(data), size);
}

struct InstalledCase {
  const char* what;
  std::vector<std::string> programs;
  std::vector<std::string> notExecutable;
  // The program the registry names, "" for none.
  std::string expected;
};

TEST(DesktopRegistryTest, NamesTheMostTellingSystemInformationProgramInstalled) {
  const InstalledCase cases[] = {
      {"none installed", {}, {}, ""},
      {"one of them", {"lxtask"}, {}, "lxtask"},
      {"the most telling of several", {"xfce4-taskmanager", "hardinfo", "gnome-system-monitor"}, {},
       "hardinfo"},
      {"a newer name before the older", {"hardinfo", "hardinfo2"}, {}, "hardinfo2"},
      {"a file that cannot be run is no program", {"mate-system-monitor"}, {"kinfocenter"},
       "mate-system-monitor"},
      {"other programs are not looked for", {"top", "htop"}, {}, ""},
  };
  for (const InstalledCase& c : cases) {
    TempDir bin;
    for (const std::string& program : c.programs) {
      WriteFile(bin / program, "#!/bin/sh\n");
      // Only these files get owner read, write and run; the notExecutable files keep WriteFile's
      // mode, which is how kinfocenter is passed over in its case.
      std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
    }
    for (const std::string& file : c.notExecutable)
      WriteFile(bin / file, "#!/bin/sh\n");

    ui::MemoryRegistry registry =
        ui::DesktopRegistry({QString::fromStdString(bin.path().string())});
    // Stored with its terminating NUL, as a string value is.
    const std::string expected = c.expected.empty() ? "" : bin / c.expected + '\0';
    EXPECT_EQ(SystemInfoPath(registry), expected) << c.what;
    EXPECT_EQ(registry.OpenKeyCount(), 0u) << c.what;
    ui::HKEY key = 0;
    // The location key is never created, so opening it must fail with file-not-found.
    EXPECT_EQ(registry.RegOpenKeyEx(ui::kHkeyLocalMachine, ui::kSysInfoLocationKey, ui::kKeyRead,
                                    key),
              ui::kErrorFileNotFound)
        << c.what << ": nothing else is in it";
  }
}

} // namespace
} // namespace corvane
