#include "companion_command.h"
#include "qt_text.h"
#include "temp_dir.h"

#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::Q;
using testing::TempDir;
using testing::WriteFile;

// A program file at `path`, executable or not.
void MakeProgram(const std::string& path, bool executable = true) {
  fs::create_directories(fs::path(path).parent_path());
  WriteFile(path, "#!/bin/sh\n");
  fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read);
}

// The over-limit advice names the companion as a terminal finds it: by its
// name where the PATH has it, else by its path beside the window program,
// installed or in the build tree.
TEST(CompanionCommandTest, NamedAsTheTerminalFindsIt) {
  const QByteArray path = qgetenv("PATH");
  struct Case {
    const char* what;
    std::string onPath;  // a program put into the folder the PATH names, or ""
    std::string beside;  // a program put beside the window's folder, or ""
    bool executable;
    std::string named;   // "" for "kxcorvane-cli"
  };
  const Case cases[] = {
      {"on the PATH", "bin/kxcorvane-cli", "app/kxcorvane-cli", true, ""},
      {"installed beside the window", "", "app/kxcorvane-cli", true, "app/kxcorvane-cli"},
      {"in the build tree", "", "cli/kxcorvane-cli", true, "cli/kxcorvane-cli"},
      {"a file that is not a program", "", "app/kxcorvane-cli", false, ""},
      {"nowhere", "", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::create_directories(dir.path() / "bin");
    fs::create_directories(dir.path() / "app");
    if (!c.onPath.empty())
      MakeProgram(dir / c.onPath);
    if (!c.beside.empty())
      MakeProgram(dir / c.beside, c.executable);
    qputenv("PATH", QFile::encodeName(Q(dir.path() / "bin")));
    const QString expected = c.named.empty() ? QStringLiteral("kxcorvane-cli") : Q(dir / c.named);
    EXPECT_EQ(ui::CompanionCommand(Q(dir.path() / "app")), expected);
  }
  qputenv("PATH", path);
}

} // namespace
} // namespace corvane
