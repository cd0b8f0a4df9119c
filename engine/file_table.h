#pragma once

#include "line_reader.h"
#include "output_file.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace corvane {

enum class OpenMode {
  Input,  ///< read lines from an existing file
  Output, ///< create, or replace an existing file once the new one is complete
  Append, ///< create, or write after an existing file's end
};

/// The run's text files, addressed by a small number as the run knows them:
/// 1 the input, 2 the log, 3 the security file being written. The input is
/// read by a LineReader, the others are written by an OutputFile, which
/// says what a failure leaves the user's files holding.
///
/// A file the table already holds open, under any number and by any name or
/// link, cannot be opened again: that is what keeps the input safe from
/// being emptied or extended when it lies in the output folder under a name
/// the run writes. Failures raise RunError.
class FileTable {
public:
  static constexpr int kFileCount = 3;
  static constexpr std::size_t kMaxLineLength = LineReader::kMaxLineLength;

  using WaitHandler = LineReader::WaitHandler;

  FileTable() = default;
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  void SetWaitHandler(WaitHandler handler) { waitHandler_ = std::move(handler); }

  /// Opens `path` under `number`; `watch`, for a file written, is told of
  /// each change before it is made (see OutputWatch).
  void Open(int number, const std::string& path, OpenMode mode, OutputWatch* watch = nullptr);
  bool IsOpen(int number) const;
  /// Whether the table holds the file `path` names open, by any name.
  bool HoldsOpen(const std::string& path) const;

  /// True when nothing is left after the last line read, or when the wait
  /// handler gave up waiting for more.
  bool AtEnd(int number);
  /// Reads the next line into `line`, without its end (see LineReader).
  void ReadLine(int number, std::string& line);

  /// Writes `text` followed by CR LF.
  void WriteLine(int number, std::string_view text);
  /// Marks the end of a record: the lines so far may go to the file now.
  void EndRecord(int number);
  /// Hands what was written so far to the operating system (see
  /// OutputFile::Flush for what a later failure still takes back).
  void Flush(int number);

  /// Closes one file, completing it; closing a number that is not open does
  /// nothing. The number is free afterwards even when the close failed, and
  /// a failure takes back what this opening wrote, as Abandon does.
  void Close(int number);
  /// Closes every open file; raises the first failure after closing all.
  void CloseAll();
  /// Closes one file and takes back what this opening wrote to it (see
  /// OutputFile::Abandon). Never fails.
  void Abandon(int number);

  /// Removes the replacements that earlier, unfinished runs left in
  /// `folder` (see RemoveStrayReplacements), never a file the table holds.
  void RemoveStrayReplacements(const std::string& folder) const;

private:
  /// One number: its input or its output, whichever is open.
  struct Slot {
    LineReader input;
    OutputFile output;
  };

  Slot& OpenSlot(int number);
  LineReader& InputSlot(int number);
  /// The number under which the table holds this file open; 0 for none.
  int HolderOf(dev_t device, ino_t inode) const;

  std::array<Slot, kFileCount + 1> slots_{}; // index 0 unused
  WaitHandler waitHandler_;
};

} // namespace corvane
