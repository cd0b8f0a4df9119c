#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

namespace corvane {

/// The input, read line by line in chunks, from a file, a pipe or a
/// terminal. A line ends at CR LF, at a CR alone or at an LF alone. A pipe
/// or terminal that has nothing to read yet is waited on in slices, between
/// which the wait handler may give up. Failures raise RunError.
class LineReader {
public:
  /// The longest line the input may hold: far above any real QIF line, and
  /// what bounds a run's memory whatever the input's size.
  static constexpr std::size_t kMaxLineLength = 16 * 1024 * 1024;
  /// How long a wait for input that is not there yet lasts before the wait
  /// handler is asked whether to go on.
  static constexpr int kWaitSliceMilliseconds = 50;

  /// Called between the slices of a wait for input (a pipe without a
  /// writer, a writer that stalls); false gives up the wait, and the
  /// reading then finds no more data.
  using WaitHandler = std::function<bool()>;

  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  /// Opens `path` to read, without waiting for a pipe's writer. A folder is
  /// not found; a file for which `heldOpen`(device, inode) is true is
  /// "already open".
  void Open(const std::string& path, const std::function<bool(dev_t, ino_t)>& heldOpen);
  bool IsOpen() const { return fd_ >= 0; }
  /// Whether the reader holds open the file with this device and inode.
  bool Is(dev_t device, ino_t inode) const;

  /// True when nothing is left after the last line read, or when `wait`
  /// gave up waiting for more.
  bool AtEnd(const WaitHandler& wait);
  /// Reads the next line into `line`, without its end. Raises LineTooLong
  /// for a line longer than kMaxLineLength.
  void ReadLine(std::string& line, const WaitHandler& wait);

  /// Closes the file; the reader is closed afterwards even when that fails.
  void Close();

private:
  bool Refill(const WaitHandler& wait);
  bool WaitForData(const WaitHandler& wait) const;

  int fd_ = -1;
  std::string path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  /// A pipe or terminal, which can keep the reader waiting.
  bool waitForData_ = false;
  std::string buffer_;
  std::size_t readPos_ = 0;
  bool endOfData_ = false;
};

} // namespace corvane
