#include "folder_lock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace corvane {
namespace {

// The folder as the system's table of locks names a file: its device's
// major and minor number in hexadecimal and its inode.
std::string LockTableName(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0)
    return {};
  char name[64];
  std::snprintf(name, sizeof name, "%02x:%02x:%llu", major(info.st_dev), minor(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  return name;
}

std::string ProgramOf(pid_t process) {
  std::ifstream comm("/proc/" + std::to_string(process) + "/comm");
  std::string program;
  std::getline(comm, program);
  return program;
}

} // namespace

FolderLock::Outcome FolderLock::TryLock(const std::string& folder) {
  Release();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return Outcome::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    return Outcome::Held;
  }
  const int error = errno;
  ::close(fd);
  return error == EWOULDBLOCK ? Outcome::Busy : Outcome::Unavailable;
}

void FolderLock::Release() {
  if (fd_ < 0)
    return;
  ::close(fd_);
  fd_ = -1;
}

// Linux lists every lock in /proc/locks, a line each:
// "1: FLOCK  ADVISORY  WRITE 1234 08:01:567 0 EOF".
LockHolder FolderLock::HolderOf(const std::string& folder) {
  const std::string name = LockTableName(folder);
  std::ifstream table("/proc/locks");
  std::string line;
  while (!name.empty() && std::getline(table, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, file;
    pid_t process = 0;
    if (!(fields >> number >> kind >> mode >> access >> process >> file))
      continue;
    if (kind == "FLOCK" && file == name)
      return {process, ProgramOf(process)};
  }
  return {};
}

} // namespace corvane
