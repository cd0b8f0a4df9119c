#include "paths.h"

#include "guards.h"

#include <sys/stat.h>

namespace corvane::Main {

std::string StripPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return path;
  ToInt16(static_cast<long long>(slash) + 1);
  return path.substr(slash + 1);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace corvane::Main
