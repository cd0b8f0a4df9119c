/*
 * Turns the error numbers of file-system calls into the run's errors, deciding while the file
 * system is still as the call met it whether the fault lies with the file or with a folder.
 * MeaningOf sorts each number into a SystemMeaning; CauseOf then stats the path and the folders
 * above it to pick the subject, and KindOf picks the error kind from that meaning and subject. The
 * open, read and existence helpers send every failure through SystemError, so their callers meet
 * only a RunError.
 */
#include "system_errors.h"

#include "paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

using Subject = Cause::Subject;

bool IsFolder(const std::string& path) {
  // stat follows links, so a link to a folder counts as a folder here.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
  // lstat does not follow links, so a link counts as there even when what it points to is not.
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The first of `folder` and the folders above it, from the root down, that
// is missing or is not a folder; "" when they are all there.
std::string BrokenFolderOn(const std::string& folder) {
  // Starting the search at 1 skips the root's own slash: for "/a/b/c" it checks "/a", then "/a/b",
  // and the folder "/a/b/c" itself is checked after the loop.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string above = folder.substr(0, slash);
    if (!IsFolder(above))
      return above;
  }
  return IsFolder(folder) ? "" : folder;
}

Cause CauseOf(int error, const std::string& path) {
  switch (MeaningOf(error)) {
  case SystemMeaning::Missing:
  case SystemMeaning::NotAFolder: {
    const std::string broken = BrokenFolderOn(Main::FolderOf(path));
    // Every folder on the way is there, so the file itself is what is missing.
    if (broken.empty())
      return {error, Subject::File, path};
    return {error, Subject::Folder, broken};
  }
  case SystemMeaning::NotPermitted:
    // A file that is not there yet was refused by the folder it goes in.
    if (Exists(path))
      return {error, Subject::File, path};
    return {error, Subject::Folder, Main::FolderOf(path)};
  case SystemMeaning::NoRoom:
    return {error, Subject::Folder, Main::FolderOf(path)};
  case SystemMeaning::IsAFolder:
  case SystemMeaning::Unreachable:
  case SystemMeaning::NameTooLong:
  case SystemMeaning::Other:
    return {error, Subject::File, path};
  }
  // Reached only by a value outside the listed meanings.
  return {error, Subject::File, path};
}

ErrorKind KindOf(const Cause& cause) {
  switch (MeaningOf(cause.error)) {
  case SystemMeaning::Missing:
    // A missing name whose folders are all there is the file's; otherwise a folder on the way is
    // missing.
    return cause.subject == Subject::File ? ErrorKind::FileNotFound : ErrorKind::PathNotFound;
  case SystemMeaning::NotAFolder:
  case SystemMeaning::NameTooLong:
  case SystemMeaning::Unreachable:
    return ErrorKind::PathNotFound;
  case SystemMeaning::NotPermitted:
    return ErrorKind::AccessDenied;
  case SystemMeaning::IsAFolder:
    return ErrorKind::FileNotFound;
  case SystemMeaning::NoRoom:
    return ErrorKind::DiskFull;
  case SystemMeaning::Other:
    return ErrorKind::InputOutput;
  }
  return ErrorKind::InputOutput;
}

} // namespace

SystemMeaning MeaningOf(int error) {
  switch (error) {
  case ENOENT:
    return SystemMeaning::Missing;
  case ENOTDIR:
    return SystemMeaning::NotAFolder;
  case EISDIR:
    return SystemMeaning::IsAFolder;
  case ELOOP:
    return SystemMeaning::Unreachable;
  case ENAMETOOLONG:
    return SystemMeaning::NameTooLong;
  case EACCES:
  case EPERM:
  case EROFS:
  case ETXTBSY:
    return SystemMeaning::NotPermitted;
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return SystemMeaning::NoRoom;
  default:
    return SystemMeaning::Other;
  }
}

RunError SystemError(int error, const std::string& path) {
  // The cause is found first because the kind depends on its subject.
  Cause cause = CauseOf(error, path);
  const ErrorKind kind = KindOf(cause);
  return RunError(kind, std::move(cause));
}

void RaiseSystemError(int error, const std::string& path) { throw SystemError(error, path); }

void RaiseCreationError(int error, const std::string& path) {
  // Only a refusal is laid on the folder whatever the path; any other number takes the usual cause
  // from SystemError.
  if (error != EACCES && error != EPERM && error != EROFS)
    RaiseSystemError(error, path);
  throw RunError(ErrorKind::AccessDenied, Cause{error, Subject::Folder, Main::FolderOf(path)});
}

bool FileExistsOrRaise(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0)
    return S_ISREG(info.st_mode);
  const int error = errno;
  if (error == ENOENT || error == ENOTDIR)
    return false;
  RaiseSystemError(error, path);
}

std::string ReadToEndAndClose(int fd, const std::string& path, std::size_t expected) {
  std::string content;
  content.reserve(expected);
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    // A read cut short by a signal is retried; every other failure closes fd before raising.
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      RaiseSystemError(error, path);
    }
    if (got == 0)
      break;
    content.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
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
  // Opening a folder read-only can succeed, so its type is checked after fstat and reported as
  // EISDIR.
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    RaiseSystemError(EISDIR, path);
  }
  return fd;
}

} // namespace corvane
