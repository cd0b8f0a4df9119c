// Main::'s path routines.
#include "paths.h"

#include "guards.h"

#include <sys/stat.h>

namespace corvane::Main {

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StripPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos)
    ToInt16(static_cast<long long>(slash) + 1);
  return NameOf(path);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  // A slash at index 0 is a file in the root, so "/a" gives "/" rather than an empty folder.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FolderName(std::string folder) {
  if (folder.empty())
    return "/";
  if (folder.size() > 1 && folder.ends_with('/'))
    folder.pop_back();
  return folder;
}

std::string PathIn(const std::string& folder, const std::string& name) {
  if (folder.ends_with('/'))
    return folder + name;
  return folder + '/' + name;
}

// The part after the first dot is dropped whole: a.b.qif gives a.log.
std::string LogPathFor(const std::string& OutPath, const std::string& inputPath) {
  const std::string base = StripPath(inputPath);
  // The first dot is taken, not the last: "x.y" keeps "x." and becomes "x.log", while "notes"
  // becomes "notes.log".
  const std::size_t dot = base.find('.');
  if (dot == std::string::npos)
    return PathIn(OutPath, base + ".log");
  return PathIn(OutPath, base.substr(0, dot + 1) + "log");
}

bool FileExists(const std::string& path) {
  struct stat info {};
  // stat follows links, so a link to an ordinary file is found, and a dangling link fails and is
  // not.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace corvane::Main
