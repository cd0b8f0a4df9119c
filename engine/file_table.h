#pragma once

#include <array>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace corvane {

enum class OpenMode {
  Input,  ///< read lines from an existing file
  Output, ///< create, or empty an existing file
  Append, ///< create, or write after an existing file's end
};

/// The run's text files, addressed by a small number as the run knows them:
/// 1 the input, 2 the log, 3 the security file being written.
///
/// A file the table already holds open, under any number and by any name or
/// link, cannot be opened again: that is what keeps the input safe from
/// being emptied or extended when it lies in the output folder under a name
/// the run writes. Failures raise RunError.
class FileTable {
public:
  static constexpr int kFileCount = 3;

  FileTable() = default;
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;
  /// Closes what is still open, keeping everything written so far.
  ~FileTable();

  void Open(int number, const std::string& path, OpenMode mode);
  bool IsOpen(int number) const;

  /// True when nothing is left after the last line read.
  bool AtEnd(int number);
  /// Reads the next line into `line`, without its end. A line ends at CR LF,
  /// at a CR alone or at an LF alone.
  void ReadLine(int number, std::string& line);

  /// Writes `text` followed by CR LF.
  void WriteLine(int number, std::string_view text);
  /// Hands what was written so far to the operating system.
  void Flush(int number);

  /// Closes one file; closing a number that is not open does nothing. The
  /// number is free afterwards even when the last write failed.
  void Close(int number);
  /// Closes every open file; raises the first failure after closing all.
  void CloseAll();

private:
  struct Slot {
    int fd = -1;
    OpenMode mode = OpenMode::Input;
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    std::string buffer;
    std::size_t readPos = 0;
    bool endOfData = false;
  };

  Slot& OpenSlot(int number);
  bool Refill(Slot& slot);
  void WriteBuffer(Slot& slot);
  void CheckNotHeldOpen(int number, dev_t device, ino_t inode) const;

  std::array<Slot, kFileCount + 1> slots_{}; // index 0 unused
};

} // namespace corvane
