#include "system_errors.h"

#include "paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

ErrorKind KindOfSystemError(int error, const std::string& path) {
  switch (error) {
  case ENOENT:
    return IsFolder(Main::FolderOf(path)) ? ErrorKind::FileNotFound
                                          : ErrorKind::PathNotFound;
  case ENOTDIR:
  case ENAMETOOLONG:
  case ELOOP:
    return ErrorKind::PathNotFound;
  case EACCES:
  case EPERM:
  case EROFS:
  case ETXTBSY:
    return ErrorKind::AccessDenied;
  case EISDIR:
    return ErrorKind::FileNotFound;
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return ErrorKind::DiskFull;
  default:
    return ErrorKind::InputOutput;
  }
}

void RaiseSystemError(int error, const std::string& path) {
  throw RunError(KindOfSystemError(error, path));
}

int OpenOrRaise(const std::string& path, int flags, struct stat& info) {
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0)
    RaiseSystemError(errno, path);
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    RaiseSystemError(error, path);
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw RunError(ErrorKind::FileNotFound);
  }
  return fd;
}

} // namespace corvane
