#include "line_reader.h"

#include "run_error.h"
#include "system_errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace corvane {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

} // namespace

LineReader::~LineReader() {
  if (IsOpen())
    ::close(fd_);
}

void LineReader::Open(const std::string& path,
                      const std::function<bool(dev_t, ino_t)>& heldOpen) {
  // Without waiting, so that a pipe without a writer can be waited on in
  // slices instead of blocking the opening.
  struct stat info {};
  const int fd = OpenOrRaise(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, info);
  if (heldOpen(info.st_dev, info.st_ino)) {
    ::close(fd);
    throw RunError(ErrorKind::FileAlreadyOpen, Cause{0, Cause::Subject::File, path});
  }
  fd_ = fd;
  path_ = path;
  device_ = info.st_dev;
  inode_ = info.st_ino;
  waitForData_ = !S_ISREG(info.st_mode);
  buffer_.clear();
  readPos_ = 0;
  endOfData_ = false;
}

bool LineReader::Is(dev_t device, ino_t inode) const {
  return IsOpen() && device_ == device && inode_ == inode;
}

void LineReader::Close() {
  if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR)
    RaiseSystemError(errno, path_);
}

bool LineReader::WaitForData(const WaitHandler& wait) const {
  pollfd entry{fd_, POLLIN, 0};
  for (;;) {
    // Ready, a writer gone, or a failure: the read that follows tells which.
    const int ready = ::poll(&entry, 1, kWaitSliceMilliseconds);
    if (ready > 0 || (ready < 0 && errno != EINTR))
      return true;
    if (wait && !wait())
      return false;
  }
}

bool LineReader::Refill(const WaitHandler& wait) {
  if (readPos_ < buffer_.size())
    return true;
  if (endOfData_)
    return false;
  ssize_t got;
  for (;;) {
    // A pipe read without waiting reports its end also when no writer has
    // come yet, so it is read only once poll says there is something.
    if (waitForData_ && !WaitForData(wait))
      return false;
    buffer_.resize(kChunkSize);
    got = ::read(fd_, buffer_.data(), kChunkSize);
    if (got >= 0)
      break;
    if (errno == EINTR || errno == EAGAIN)
      continue;
    const int error = errno;
    buffer_.clear();
    RaiseSystemError(error, path_);
  }
  buffer_.resize(static_cast<std::size_t>(got));
  readPos_ = 0;
  endOfData_ = got == 0;
  return got > 0;
}

bool LineReader::AtEnd(const WaitHandler& wait) {
  return !Refill(wait);
}

void LineReader::ReadLine(std::string& line, const WaitHandler& wait) {
  line.clear();
  while (Refill(wait)) {
    const auto begin = buffer_.begin() + static_cast<long>(readPos_);
    const auto end = std::find_if(begin, buffer_.end(),
                                  [](char c) { return c == '\r' || c == '\n'; });
    if (line.size() + static_cast<std::size_t>(end - begin) > kMaxLineLength)
      throw RunError(ErrorKind::LineTooLong,
                     {Ceiling::LineLength, static_cast<std::int64_t>(kMaxLineLength)});
    try {
      line.append(begin, end);
    } catch (const std::bad_alloc&) {
      throw RunError(ErrorKind::OutOfMemory);
    }
    if (end == buffer_.end()) {
      readPos_ = buffer_.size();
      continue;
    }
    const char terminator = *end;
    readPos_ = static_cast<std::size_t>(end - buffer_.begin()) + 1;
    // The LF of a CR LF pair may sit at the start of the next chunk.
    if (terminator == '\r' && Refill(wait) && buffer_[readPos_] == '\n')
      ++readPos_;
    return;
  }
}

} // namespace corvane
