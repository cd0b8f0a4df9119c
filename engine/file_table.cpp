#include "file_table.h"

#include "replacement_files.h"
#include "run_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvane {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Tells a missing file from a missing folder the way a user thinks of it:
// "path not found" when the folder to look in is not there.
ErrorKind KindOf(int error, const std::string& path) {
  switch (error) {
  case ENOENT:
    return IsFolder(ParentFolder(path)) ? ErrorKind::FileNotFound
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

[[noreturn]] void RaiseErrno(int error, const std::string& path) {
  throw RunError(KindOf(error, path));
}

int OpenFlags(OpenMode mode) {
  // Output truncates only after the identity check, so a file the table
  // holds open is never emptied by a failed opening. Writing opens without
  // waiting, so a pipe nobody reads fails instead of hanging the run;
  // reading too, so a pipe without a writer can be waited on in slices.
  switch (mode) {
  case OpenMode::Input:
    return O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  case OpenMode::Output:
    return O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC;
  case OpenMode::Append:
    return O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC;
  }
  return O_RDONLY | O_NONBLOCK | O_CLOEXEC;
}

// A file without any write permission is read-only to the user, and stays
// so for root, whom the system would let write it.
bool IsReadOnlyFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Cuts an appended file back through its name, for when its descriptor is
// already gone; only the very file that was opened.
void CutBackByName(const std::string& path, dev_t device, ino_t inode, off_t length) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_dev == device && info.st_ino == inode)
    static_cast<void>(::ftruncate(fd, length));
  ::close(fd);
}

} // namespace

FileTable::~FileTable() {
  for (int number = 1; number <= kFileCount; ++number)
    if (!slots_[number].replacement.empty())
      Abandon(number);
  try {
    CloseAll();
  } catch (const RunError&) {
    // Nothing is left to tell at this point; what could be written was.
  }
}

FileTable::Slot& FileTable::OpenSlot(int number) {
  if (!IsOpen(number))
    throw RunError(ErrorKind::InvalidArgument);
  return slots_[number];
}

bool FileTable::IsOpen(int number) const {
  return number >= 1 && number <= kFileCount && slots_[number].fd >= 0;
}

bool FileTable::HeldOpen(dev_t device, ino_t inode) const {
  for (int number = 1; number <= kFileCount; ++number) {
    const Slot& slot = slots_[number];
    if (slot.fd >= 0 && slot.device == device && slot.inode == inode)
      return true;
  }
  return false;
}

void FileTable::CheckNotHeldOpen(int number, dev_t device, ino_t inode) const {
  for (int other = 1; other <= kFileCount; ++other) {
    const Slot& slot = slots_[other];
    if (other != number && slot.fd >= 0 && slot.device == device &&
        slot.inode == inode)
      throw RunError(ErrorKind::FileAlreadyOpen);
  }
}

void FileTable::Open(int number, const std::string& path, OpenMode mode) {
  if (number < 1 || number > kFileCount)
    throw RunError(ErrorKind::InvalidArgument);
  if (slots_[number].fd >= 0)
    throw RunError(ErrorKind::FileAlreadyOpen);

  if (mode == OpenMode::Output) {
    const Target target = FinalTarget(path);
    if (target.exists && S_ISREG(target.info.st_mode)) {
      slots_[number] = OpenReplacement(number, target.path, &target.info);
      return;
    }
    if (!target.exists && target.error == ENOENT) {
      slots_[number] = OpenReplacement(number, target.path, nullptr);
      return;
    }
  }
  // Folders, pipes and devices, links too deep to follow, and names the
  // system cannot even look at, are opened (or refused) as they are.
  slots_[number] = OpenInPlace(number, path, mode);
}

FileTable::Slot FileTable::OpenInPlace(int number, const std::string& path,
                                       OpenMode mode) const {
  // Judged before opening: a file this opening creates is the user's to
  // write, whatever the process's umask gives it.
  struct stat before {};
  const bool readOnly = mode != OpenMode::Input &&
                        ::stat(path.c_str(), &before) == 0 && IsReadOnlyFile(before);
  const int fd = ::open(path.c_str(), OpenFlags(mode), 0666);
  if (fd < 0)
    RaiseErrno(errno, path);

  struct stat info {};
  try {
    if (::fstat(fd, &info) != 0)
      RaiseErrno(errno, path);
    if (S_ISDIR(info.st_mode))
      throw RunError(ErrorKind::FileNotFound);
    CheckNotHeldOpen(number, info.st_dev, info.st_ino);
    if (readOnly)
      throw RunError(ErrorKind::AccessDenied);
    // Regular files ignore O_NONBLOCK; a pipe or device gets blocking writes.
    if (mode != OpenMode::Input && !S_ISREG(info.st_mode) &&
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
      RaiseErrno(errno, path);
    // An empty file is left alone: truncating it anyway makes some file
    // systems force it to disk at close, which costs more than the write.
    if (mode == OpenMode::Output && S_ISREG(info.st_mode) && info.st_size > 0 &&
        ::ftruncate(fd, 0) != 0)
      RaiseErrno(errno, path);
  } catch (const RunError&) {
    ::close(fd);
    throw;
  }

  Slot slot;
  slot.fd = fd;
  slot.mode = mode;
  slot.path = path;
  slot.device = info.st_dev;
  slot.inode = info.st_ino;
  if (mode == OpenMode::Append && S_ISREG(info.st_mode))
    slot.keptLength = info.st_size;
  slot.waitForData = mode == OpenMode::Input && !S_ISREG(info.st_mode);
  return slot;
}

FileTable::Slot FileTable::OpenReplacement(int number, const std::string& target,
                                           const struct stat* existing) const {
  if (existing != nullptr) {
    CheckNotHeldOpen(number, existing->st_dev, existing->st_ino);
    if (IsReadOnlyFile(*existing))
      throw RunError(ErrorKind::AccessDenied);
  }
  const std::string replacement = ReplacementName(target, process_);
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int fd = ::open(replacement.c_str(), kFlags, 0666);
  if (fd < 0 && errno == EEXIST) {
    // Left by an earlier process that had this process's number.
    ::unlink(replacement.c_str());
    fd = ::open(replacement.c_str(), kFlags, 0666);
  }
  if (fd < 0)
    RaiseErrno(errno, target);

  struct stat info {};
  const bool ready =
      ::fstat(fd, &info) == 0 &&
      (existing == nullptr || ::fchmod(fd, existing->st_mode & 07777) == 0);
  if (!ready) {
    const int error = errno;
    ::close(fd);
    ::unlink(replacement.c_str());
    RaiseErrno(error, target);
  }
  // The owner too, where the system lets this process keep it.
  if (existing != nullptr)
    static_cast<void>(::fchown(fd, existing->st_uid, existing->st_gid));

  Slot slot;
  slot.fd = fd;
  slot.mode = OpenMode::Output;
  slot.path = target;
  slot.replacement = replacement;
  slot.device = info.st_dev;
  slot.inode = info.st_ino;
  return slot;
}

bool FileTable::WaitForData(int fd) const {
  pollfd entry{fd, POLLIN, 0};
  for (;;) {
    // Ready, a writer gone, or a failure: the read that follows tells which.
    const int ready = ::poll(&entry, 1, kWaitSliceMilliseconds);
    if (ready > 0 || (ready < 0 && errno != EINTR))
      return true;
    if (waitHandler_ && !waitHandler_())
      return false;
  }
}

bool FileTable::Refill(Slot& slot) {
  if (slot.readPos < slot.buffer.size())
    return true;
  if (slot.endOfData)
    return false;
  ssize_t got;
  for (;;) {
    // A pipe read without waiting reports its end also when no writer has
    // come yet, so it is read only once poll says there is something.
    if (slot.waitForData && !WaitForData(slot.fd))
      return false;
    slot.buffer.resize(kChunkSize);
    got = ::read(slot.fd, slot.buffer.data(), kChunkSize);
    if (got >= 0)
      break;
    if (errno == EINTR || errno == EAGAIN)
      continue;
    const int error = errno;
    slot.buffer.clear();
    RaiseErrno(error, slot.path);
  }
  slot.buffer.resize(static_cast<std::size_t>(got));
  slot.readPos = 0;
  slot.endOfData = got == 0;
  return got > 0;
}

bool FileTable::AtEnd(int number) {
  Slot& slot = OpenSlot(number);
  if (slot.mode != OpenMode::Input)
    throw RunError(ErrorKind::InvalidArgument);
  return !Refill(slot);
}

void FileTable::ReadLine(int number, std::string& line) {
  Slot& slot = OpenSlot(number);
  if (slot.mode != OpenMode::Input)
    throw RunError(ErrorKind::InvalidArgument);
  line.clear();
  while (Refill(slot)) {
    const auto begin = slot.buffer.begin() + static_cast<long>(slot.readPos);
    const auto end = std::find_if(begin, slot.buffer.end(),
                                  [](char c) { return c == '\r' || c == '\n'; });
    if (line.size() + static_cast<std::size_t>(end - begin) > kMaxLineLength)
      throw RunError(ErrorKind::LineTooLong);
    try {
      line.append(begin, end);
    } catch (const std::bad_alloc&) {
      throw RunError(ErrorKind::OutOfMemory);
    }
    if (end == slot.buffer.end()) {
      slot.readPos = slot.buffer.size();
      continue;
    }
    const char terminator = *end;
    slot.readPos = static_cast<std::size_t>(end - slot.buffer.begin()) + 1;
    // The LF of a CR LF pair may sit at the start of the next chunk.
    if (terminator == '\r' && Refill(slot) && slot.buffer[slot.readPos] == '\n')
      ++slot.readPos;
    return;
  }
}

void FileTable::WriteLine(int number, std::string_view text) {
  Slot& slot = OpenSlot(number);
  if (slot.mode == OpenMode::Input)
    throw RunError(ErrorKind::InvalidArgument);
  slot.buffer.append(text);
  slot.buffer.append("\r\n");
}

void FileTable::EndRecord(int number) {
  Slot& slot = OpenSlot(number);
  if (slot.buffer.size() >= kChunkSize)
    WriteBuffer(slot);
}

void FileTable::Flush(int number) {
  Slot& slot = OpenSlot(number);
  const bool wrote = !slot.buffer.empty();
  WriteBuffer(slot);
  // After a write, an appending descriptor's offset is the file's end.
  if (wrote && slot.keptLength >= 0) {
    const off_t end = ::lseek(slot.fd, 0, SEEK_CUR);
    if (end >= 0)
      slot.keptLength = end;
  }
}

void FileTable::WriteBuffer(Slot& slot) {
  if (slot.mode == OpenMode::Input)
    return;
  std::size_t done = 0;
  while (done < slot.buffer.size()) {
    const ssize_t put =
        ::write(slot.fd, slot.buffer.data() + done, slot.buffer.size() - done);
    if (put < 0 && errno == EINTR)
      continue;
    if (put < 0) {
      // Part of the buffer may have reached the file; an appended file goes
      // back to its kept length, a replacement is dropped at its close.
      const int error = errno;
      slot.buffer.clear();
      if (slot.keptLength >= 0)
        static_cast<void>(::ftruncate(slot.fd, slot.keptLength));
      RaiseErrno(error, slot.path);
    }
    done += static_cast<std::size_t>(put);
  }
  slot.buffer.clear();
}

void FileTable::Close(int number) {
  if (!IsOpen(number))
    return;
  // The number is free afterwards whatever happens to the last write.
  Slot slot = std::exchange(slots_[number], Slot{});
  try {
    WriteBuffer(slot);
  } catch (const RunError&) {
    ::close(slot.fd);
    if (!slot.replacement.empty())
      ::unlink(slot.replacement.c_str());
    throw;
  }
  if (::close(slot.fd) != 0 && errno != EINTR) {
    const int error = errno;
    if (!slot.replacement.empty())
      ::unlink(slot.replacement.c_str());
    else if (slot.keptLength >= 0)
      CutBackByName(slot.path, slot.device, slot.inode, slot.keptLength);
    RaiseErrno(error, slot.path);
  }
  if (!slot.replacement.empty() &&
      ::rename(slot.replacement.c_str(), slot.path.c_str()) != 0) {
    const int error = errno;
    ::unlink(slot.replacement.c_str());
    RaiseErrno(error, slot.path);
  }
}

void FileTable::CloseAll() {
  std::optional<RunError> first;
  for (int number = 1; number <= kFileCount; ++number) {
    try {
      Close(number);
    } catch (const RunError& error) {
      if (!first)
        first = error;
    }
  }
  if (first)
    throw *first;
}

void FileTable::Abandon(int number) {
  if (!IsOpen(number))
    return;
  const Slot slot = std::exchange(slots_[number], Slot{});
  if (slot.keptLength >= 0)
    static_cast<void>(::ftruncate(slot.fd, slot.keptLength));
  ::close(slot.fd);
  if (!slot.replacement.empty())
    ::unlink(slot.replacement.c_str());
}

void FileTable::RemoveStrayReplacements(const std::string& folder) const {
  corvane::RemoveStrayReplacements(
      folder, [this](dev_t device, ino_t inode) { return HeldOpen(device, inode); });
}

} // namespace corvane
