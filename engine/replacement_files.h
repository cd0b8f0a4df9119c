#pragma once

#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace corvane {

/// Where a write to a path lands, and what the system says of it.
struct Target {
  std::string path;
  bool exists = false;
  /// Why it could not be looked at, when it does not exist.
  int error = 0;
  struct stat info {};
};

/// The file a write to `path` lands in: `path` itself, or, when it is a
/// symbolic link, the file at the end of its chain of links, which need not
/// exist yet. A name that stays a link is written through, never replaced.
Target FinalTarget(const std::string& path);

/// The name a new content for `target` is written under, in the same
/// folder, until it is complete: the file name followed by
/// ".kxcorvane-<process number>.tmp", so that a user who finds one knows
/// whose it is. `process` is this process's number.
std::string ReplacementName(const std::string& target, pid_t process);

/// Removes from `folder` the replacements that a run which ended without
/// finishing them left behind (it was killed, or the machine stopped), and
/// only those: files named as ReplacementName makes them whose process is
/// gone or is this one. A file for which `inUse`(device, inode) is true is
/// kept whatever its name. Failures are ignored.
void RemoveStrayReplacements(const std::string& folder,
                             const std::function<bool(dev_t, ino_t)>& inUse);

} // namespace corvane
