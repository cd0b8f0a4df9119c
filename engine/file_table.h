#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace corvane {

enum class OpenMode {
  Input,  ///< read lines from an existing file
  Output, ///< create, or replace an existing file once the new one is complete
  Append, ///< create, or write after an existing file's end
};

/// The run's text files, addressed by a small number as the run knows them:
/// 1 the input, 2 the log, 3 the security file being written.
///
/// A file the table already holds open, under any number and by any name or
/// link, cannot be opened again: that is what keeps the input safe from
/// being emptied or extended when it lies in the output folder under a name
/// the run writes. Failures raise RunError.
///
/// What the user's files are left holding when something fails:
/// - Output writes an ordinary file's new content beside it, under
///   ReplacementName, and puts it in the file's place only when Close has
///   written all of it; until then, and after any failure, the old file
///   stays as it was. A link keeps being a link to the file it names.
///   Pipes and devices are written directly.
/// - Append remembers an ordinary file's length at the opening and at each
///   Flush; a failed write or close cuts the file back to that length.
/// - Lines reach the file only at a Flush, at an EndRecord and at the
///   Close, so what a killed process leaves ends after whole records.
class FileTable {
public:
  static constexpr int kFileCount = 3;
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

  FileTable() = default;
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;
  /// Closes what is still open; a file written anew and never closed is
  /// dropped, its old content kept.
  ~FileTable();

  void SetWaitHandler(WaitHandler handler) { waitHandler_ = std::move(handler); }

  void Open(int number, const std::string& path, OpenMode mode);
  bool IsOpen(int number) const;

  /// True when nothing is left after the last line read, or when the wait
  /// handler gave up waiting for more.
  bool AtEnd(int number);
  /// Reads the next line into `line`, without its end. A line ends at CR LF,
  /// at a CR alone or at an LF alone. Raises LineTooLong for a line longer
  /// than kMaxLineLength.
  void ReadLine(int number, std::string& line);

  /// Writes `text` followed by CR LF.
  void WriteLine(int number, std::string_view text);
  /// Marks the end of a record: the lines so far may go to the file now.
  void EndRecord(int number);
  /// Hands what was written so far to the operating system; from then on
  /// a failure of this opening no longer takes it back.
  void Flush(int number);

  /// Closes one file, completing it; closing a number that is not open does
  /// nothing. The number is free afterwards even when the close failed, and
  /// a failure leaves the file as it was before this opening.
  void Close(int number);
  /// Closes every open file; raises the first failure after closing all.
  void CloseAll();
  /// Closes one file and takes back what this opening wrote to it: a file
  /// written anew keeps its old content, an appended one its old length.
  /// Never fails.
  void Abandon(int number);

  /// Removes the replacements that earlier, unfinished runs left in
  /// `folder` (see RemoveStrayReplacements), never a file the table holds.
  void RemoveStrayReplacements(const std::string& folder) const;

private:
  struct Slot {
    int fd = -1;
    OpenMode mode = OpenMode::Input;
    std::string path;
    /// Output to an ordinary file: the new content's name until the close.
    std::string replacement;
    /// Append to an ordinary file: the length a failure cuts it back to.
    off_t keptLength = -1;
    /// Input that can keep the reader waiting (a pipe, a terminal).
    bool waitForData = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string buffer;
    std::size_t readPos = 0;
    bool endOfData = false;
  };

  Slot& OpenSlot(int number);
  Slot OpenInPlace(int number, const std::string& path, OpenMode mode) const;
  Slot OpenReplacement(int number, const std::string& target,
                       const struct stat* existing) const;
  bool Refill(Slot& slot);
  bool WaitForData(int fd) const;
  void WriteBuffer(Slot& slot);
  void CheckNotHeldOpen(int number, dev_t device, ino_t inode) const;
  bool HeldOpen(dev_t device, ino_t inode) const;

  std::array<Slot, kFileCount + 1> slots_{}; // index 0 unused
  WaitHandler waitHandler_;
  /// Asked once: every replacement's name carries it, and asking costs a
  /// system call.
  pid_t process_ = ::getpid();
};

} // namespace corvane
