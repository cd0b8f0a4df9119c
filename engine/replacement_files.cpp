/*
 * Handles the temporary files that a write fills before they replace their target. FinalTarget
 * follows symbolic links to the file a write really lands in. ReplacementName makes the temporary
 * name beside that file, with a process number in it. RemoveStrayReplacements reads such names
 * back to that number and deletes the files of processes that are gone. Failures are kept in
 * Target or ignored, never thrown.
 */
#include "replacement_files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <limits.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

constexpr std::string_view kMarker = ".kxcorvane-";
constexpr std::string_view kSuffix = ".tmp";
// Keeps a replacement's name within the 255 bytes a folder entry allows,
// even for the longest target name.
constexpr std::size_t kKeptNameBytes = 200;
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// Examples: "a/b" gives "a", "/b" gives "/", and "b" gives ".".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process number in a replacement's name, or 0 when the name is not one.
pid_t OwnerOf(std::string_view name) {
  if (!name.ends_with(kSuffix))
    return 0;
  name.remove_suffix(kSuffix.size());
  const std::size_t marker = name.rfind(kMarker);
  // A marker at the start leaves no target name before it, so the name is not one that
  // ReplacementName makes.
  if (marker == std::string_view::npos || marker == 0)
    return 0;
  const std::string_view digits = name.substr(marker + kMarker.size());
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  return static_cast<pid_t>(std::atol(std::string(digits).c_str()));
}

bool IsGone(pid_t owner) {
  // Signal 0 only probes. ESRCH means there is no such process, while EPERM means one exists, so
  // its files are kept.
  return owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH);
}

} // namespace

Target FinalTarget(const std::string& path) {
  Target target{path};
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    target.exists = ::lstat(target.path.c_str(), &target.info) == 0;
    target.error = target.exists ? 0 : errno;
    if (!target.exists || !S_ISLNK(target.info.st_mode))
      return target;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(target.path.c_str(), link, sizeof link);
    // A failed read, or one that fills the buffer and so may be cut short, ends the chase at the
    // link itself.
    if (length < 0 || static_cast<std::size_t>(length) == sizeof link)
      return target;
    const std::string to(link, static_cast<std::size_t>(length));
    // A relative link is read from the link's folder: "/d/a" pointing to "b" gives "/d/b".
    target.path = to.starts_with('/') ? to : FolderOf(target.path) + "/" + to;
  }
  return target;
}

std::string ReplacementName(const std::string& target, pid_t process) {
  const std::string name = NameOf(target).substr(0, kKeptNameBytes);
  const std::string folder = target.find('/') == std::string::npos ? "" : FolderOf(target) + "/";
  return folder + name + std::string(kMarker) + std::to_string(process) +
         std::string(kSuffix);
}

void RemoveStrayReplacements(const std::string& folder,
                             const std::function<bool(dev_t, ino_t)>& inUse) {
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
  if (!entries)
    return;
  while (const dirent* entry = ::readdir(entries.get())) {
    const pid_t owner = OwnerOf(entry->d_name);
    if (owner <= 0 || !IsGone(owner))
      continue;
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + entry->d_name;
    struct stat info {};
    // lstat examines a link named like a replacement without following it, and only regular files
    // are removed.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        inUse(info.st_dev, info.st_ino))
      continue;
    ::unlink(path.c_str());
  }
}

} // namespace corvane
