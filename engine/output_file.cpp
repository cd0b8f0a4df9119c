#include "output_file.h"

#include "paths.h"
#include "run_error.h"
#include "system_errors.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace corvane {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::string_view kMarker = ".kxcorvane-";
constexpr std::string_view kSuffix = ".tmp";
// Keeps a replacement's name within the 255 bytes a folder entry allows,
// even for the longest target name.
constexpr std::size_t kKeptNameBytes = 200;
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;
// A folder is opened only to make, rename and remove names in it, which
// needs no right to list it.
#ifdef O_SEARCH
constexpr int kSearchOnly = O_SEARCH;
#else
constexpr int kSearchOnly = O_PATH; // Linux's name for it
#endif

// Where a write to a path lands, and what the system says of it.
struct Target {
  std::string path;
  bool exists = false;
  // Why it could not be looked at, when it does not exist.
  int error = 0;
  struct stat info {};
};

// The file a write to `path` lands in: `path` itself, or, when it is a
// symbolic link, the file at the end of its chain of links, which need not
// exist yet. A name that stays a link is written through, never replaced.
Target FinalTarget(const std::string& path) {
  Target target{path};
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    target.exists = ::lstat(target.path.c_str(), &target.info) == 0;
    target.error = target.exists ? 0 : errno;
    if (!target.exists || !S_ISLNK(target.info.st_mode))
      return target;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(target.path.c_str(), link, sizeof link);
    if (length < 0 || static_cast<std::size_t>(length) == sizeof link)
      return target;
    const std::string to(link, static_cast<std::size_t>(length));
    target.path = to.starts_with('/') ? to : Main::FolderOf(target.path) + "/" + to;
  }
  return target;
}

std::string ReplacementName(const std::string& name, pid_t process) {
  return name.substr(0, kKeptNameBytes) + std::string(kMarker) + std::to_string(process) +
         std::string(kSuffix);
}

// The process number in a replacement's name, or 0 when the name is not one.
pid_t OwnerOf(std::string_view name) {
  if (!name.ends_with(kSuffix))
    return 0;
  name.remove_suffix(kSuffix.size());
  const std::size_t marker = name.rfind(kMarker);
  if (marker == std::string_view::npos || marker == 0)
    return 0;
  const std::string_view digits = name.substr(marker + kMarker.size());
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  return static_cast<pid_t>(std::atol(std::string(digits).c_str()));
}

bool IsGone(pid_t owner) {
  return owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH);
}

int OpenFlags(bool append) {
  // Truncation waits for the identity check, so a file the run holds open
  // is never emptied by a failed opening; opening without waiting makes a
  // pipe nobody reads fail instead of hanging the run.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC;
  return append ? kFlags | O_APPEND : kFlags;
}

// A file without any write permission is read-only to the user, and stays
// so for root, whom the system would let write it.
bool IsReadOnlyFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Cuts an appended file back through its name, for when its descriptor is
// already gone; only the very file that was opened. Gives the error that
// kept it from being cut back, or 0.
int CutBackByName(const std::string& path, dev_t device, ino_t inode, off_t length) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return errno;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0)
    error = errno;
  else if (info.st_dev == device && info.st_ino == inode && ::ftruncate(fd, length) != 0)
    error = errno;
  ::close(fd);
  return error;
}

// Whether the ordinary file `info` describes, at `path`, ends in a line
// end, or is empty. Raises the run error of a file it cannot read.
bool EndsInLineEnd(const std::string& path, const struct stat& info) {
  if (info.st_size == 0)
    return true;
  struct stat opened {};
  const int fd = OpenOrRaise(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, opened);
  char last = 0;
  const ssize_t got = ::pread(fd, &last, 1, info.st_size - 1);
  const int error = got < 0 ? errno : 0;
  ::close(fd);
  if (got < 0)
    RaiseSystemError(error, path);
  return got == 1 && (last == '\n' || last == '\r');
}

} // namespace

OutputFile::~OutputFile() {
  switch (strategy_) {
  case Strategy::ReplaceByRename:
    // Only a Close makes the new content the file's.
    Abandon();
    return;
  case Strategy::AppendWithCutBack:
  case Strategy::WriteDirectly:
    try {
      Close();
    } catch (const RunError&) {
      // Nothing is left to tell at this point; what could be written was.
    }
    return;
  }
}

void OutputFile::Open(const std::string& path, bool append, const HeldOpen& heldOpen,
                      OutputWatch* watch) {
  if (!append) {
    const Target target = FinalTarget(path);
    if (target.exists && S_ISREG(target.info.st_mode)) {
      OpenReplacement(target.path, &target.info, heldOpen, watch);
      return;
    }
    if (!target.exists && target.error == ENOENT) {
      OpenReplacement(target.path, nullptr, heldOpen, watch);
      return;
    }
  }
  // Folders, pipes and devices, links too deep to follow, and names the
  // system cannot even look at, are opened (or refused) as they are.
  OpenInPlace(path, append, heldOpen, watch);
}

void OutputFile::OpenInPlace(const std::string& path, bool append, const HeldOpen& heldOpen,
                             OutputWatch* watch) {
  // Judged before opening: a file this opening creates is the user's to
  // write, whatever the process's umask gives it.
  struct stat before {};
  const bool readOnly = ::stat(path.c_str(), &before) == 0 && IsReadOnlyFile(before);
  struct stat info {};
  const int fd = OpenOrRaise(path, OpenFlags(append), info);
  try {
    if (heldOpen(info.st_dev, info.st_ino))
      throw RunError(ErrorKind::FileAlreadyOpen, Cause{0, Cause::Subject::File, path});
    if (readOnly)
      throw RunError(ErrorKind::AccessDenied, Cause{EACCES, Cause::Subject::File, path});
    // Regular files ignore O_NONBLOCK; a pipe or device gets blocking writes.
    if (!S_ISREG(info.st_mode) &&
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
      RaiseSystemError(errno, path);
    // An empty file is left alone: truncating it anyway makes some file
    // systems force it to disk at close, which costs more than the write.
    if (!append && S_ISREG(info.st_mode) && info.st_size > 0 && ::ftruncate(fd, 0) != 0)
      RaiseSystemError(errno, path);
    // Only what can be cut back again can be taken back.
    if (const int error = watch != nullptr && append && S_ISREG(info.st_mode)
                              ? watch->Appending(path, info)
                              : 0)
      RaiseSystemError(error, path);
  } catch (const RunError&) {
    ::close(fd);
    throw;
  }
  const bool cutBack = append && S_ISREG(info.st_mode);
  // A file whose last line has no line end would run its last line and the
  // first one written into one.
  bool lineEndOwed = false;
  try {
    lineEndOwed = cutBack && !EndsInLineEnd(path, info);
  } catch (const RunError&) {
    ::close(fd);
    throw;
  }
  fd_ = fd;
  path_ = path;
  device_ = info.st_dev;
  inode_ = info.st_ino;
  watch_ = cutBack ? watch : nullptr;
  strategy_ = cutBack ? Strategy::AppendWithCutBack : Strategy::WriteDirectly;
  keptLength_ = cutBack ? info.st_size : 0;
  lineEndOwed_ = lineEndOwed;
}

void OutputFile::OpenReplacement(const std::string& target, const struct stat* existing,
                                 const HeldOpen& heldOpen, OutputWatch* watch) {
  if (existing != nullptr) {
    if (heldOpen(existing->st_dev, existing->st_ino))
      throw RunError(ErrorKind::FileAlreadyOpen, Cause{0, Cause::Subject::File, target});
    if (IsReadOnlyFile(*existing))
      throw RunError(ErrorKind::AccessDenied, Cause{EACCES, Cause::Subject::File, target});
  }
  if (const int error = watch != nullptr ? watch->WritingAnew(target, existing) : 0)
    RaiseSystemError(error, target);
  const int folder = ::open(Main::FolderOf(target).c_str(), kSearchOnly | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0)
    RaiseSystemError(errno, target);
  const std::string name = Main::NameOf(target);
  const std::string replacement = ReplacementName(name, process_);
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int fd = ::openat(folder, replacement.c_str(), kFlags, 0666);
  if (fd < 0 && errno == EEXIST) {
    // Left by an earlier process that had this process's number.
    ::unlinkat(folder, replacement.c_str(), 0);
    fd = ::openat(folder, replacement.c_str(), kFlags, 0666);
  }
  struct stat info {};
  const bool ready = fd >= 0 && ::fstat(fd, &info) == 0 &&
                     (existing == nullptr || ::fchmod(fd, existing->st_mode & 07777) == 0);
  if (!ready) {
    const int error = errno;
    if (fd >= 0) {
      ::close(fd);
      ::unlinkat(folder, replacement.c_str(), 0);
    }
    ::close(folder);
    RaiseCreationError(error, target);
  }
  // The owner too, where the system lets this process keep it.
  if (existing != nullptr)
    static_cast<void>(::fchown(fd, existing->st_uid, existing->st_gid));

  fd_ = fd;
  path_ = target;
  device_ = info.st_dev;
  inode_ = info.st_ino;
  strategy_ = Strategy::ReplaceByRename;
  lineEndOwed_ = false;
  watch_ = watch;
  folder_ = folder;
  name_ = name;
  replacement_ = replacement;
}

bool OutputFile::Is(dev_t device, ino_t inode) const {
  return IsOpen() && device_ == device && inode_ == inode;
}

void OutputFile::WriteLine(std::string_view text) {
  if (std::exchange(lineEndOwed_, false))
    buffer_.append("\r\n");
  buffer_.append(text);
  buffer_.append("\r\n");
}

void OutputFile::EndRecord() {
  if (buffer_.size() >= kChunkSize)
    WriteBuffer();
}

void OutputFile::Flush() {
  const bool wrote = !buffer_.empty();
  WriteBuffer();
  // After a write, an appending descriptor's offset is the file's end.
  if (wrote && strategy_ == Strategy::AppendWithCutBack) {
    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
    if (end >= 0)
      keptLength_ = end;
  }
}

void OutputFile::WriteBuffer() {
  if (watch_ != nullptr && !buffer_.empty())
    watch_->Writing(buffer_);
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t put = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (put < 0 && errno == EINTR)
      continue;
    if (put < 0) {
      // Part of the buffer may have reached the file: taken back at once,
      // so that the file is as it was however the caller goes on.
      const int error = errno;
      buffer_.clear();
      RaiseFailure(error, RollBack());
    }
    done += static_cast<std::size_t>(put);
  }
  buffer_.clear();
}

void OutputFile::Close() {
  if (!IsOpen())
    return;
  try {
    WriteBuffer();
  } catch (const RunError&) {
    Abandon();
    throw;
  }
  const int error = Commit();
  const int cutBackError = error != 0 ? RollBack() : 0;
  CloseFolder();
  if (error != 0)
    RaiseFailure(error, cutBackError);
}

void OutputFile::RaiseFailure(int error, int cutBackError) const {
  RunError failure = SystemError(error, path_);
  if (cutBackError != 0)
    failure.SetLengthBefore(keptLength_);
  throw failure;
}

// Closes the file and makes what this opening wrote the file's for good. On
// a failure says why, else says 0.
int OutputFile::Commit() {
  int error = ::close(std::exchange(fd_, -1)) != 0 && errno != EINTR ? errno : 0;
  if (error == 0 && watch_ != nullptr)
    error = watch_->Completing();
  watch_ = nullptr;
  switch (strategy_) {
  case Strategy::ReplaceByRename:
    if (error == 0 && ::renameat(folder_, replacement_.c_str(), folder_, name_.c_str()) != 0)
      error = errno;
    break;
  case Strategy::AppendWithCutBack:
  case Strategy::WriteDirectly:
    break;
  }
  return error;
}

// Takes back what this opening wrote, as far as its strategy can; the file
// may be closed already. Gives the error that kept an appended file from
// being cut back, else 0: a replacement left behind harms no file, and the
// next run removes it.
int OutputFile::RollBack() {
  switch (strategy_) {
  case Strategy::ReplaceByRename:
    ::unlinkat(folder_, replacement_.c_str(), 0);
    return 0;
  case Strategy::AppendWithCutBack:
    if (!IsOpen())
      return CutBackByName(path_, device_, inode_, keptLength_);
    return ::ftruncate(fd_, keptLength_) == 0 ? 0 : errno;
  case Strategy::WriteDirectly:
    return 0;
  }
  return 0;
}

void OutputFile::Abandon() {
  if (!IsOpen())
    return;
  watch_ = nullptr;
  buffer_.clear();
  RollBack();
  ::close(std::exchange(fd_, -1));
  CloseFolder();
}

void OutputFile::CloseFolder() {
  if (folder_ >= 0)
    ::close(std::exchange(folder_, -1));
}

void RemoveStrayReplacements(const std::string& folder, const OutputFile::HeldOpen& inUse) {
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
  if (!entries)
    return;
  // Through the folder, as the replacements were made.
  const int folderFd = ::dirfd(entries.get());
  while (const dirent* entry = ::readdir(entries.get())) {
    const pid_t owner = OwnerOf(entry->d_name);
    if (owner <= 0 || !IsGone(owner))
      continue;
    struct stat info {};
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || inUse(info.st_dev, info.st_ino))
      continue;
    ::unlinkat(folderFd, entry->d_name, 0);
  }
}

} // namespace corvane
