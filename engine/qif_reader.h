#pragma once

#include "run_limits.h"

#include <string>
#include <string_view>

namespace corvane {

class FileTable;
class Host;
class ProcessLog;
class RunError;
class Store;
struct RunAccount;

/// Reads the run's input (file 1) and keeps the transactions of its
/// "!Type:Invst" sections, filing each under its security.
class QifReader {
public:
  static constexpr int kFileNumber = 1;

  /// Says how each reading ended in `account`, and keeps its message there.
  QifReader(Host& host, Store& store, FileTable& files, ProcessLog& log, RunAccount& account);

  /// True when the whole input was read with no stop and no error. Errors
  /// are shown and logged here; the counters line ends every call.
  bool ReadInputFile();

  /// The first header of the latest reading that misses "!Type:Invst" only
  /// in letter case or in blanks and tabs, as trimmed; "" for none.
  const std::string& NearMissHeader() const { return nearMissHeader_; }
  /// Its line, counted from 1.
  Count NearMissLine() const { return nearMissLine_; }
  /// Whether the latest reading's first bytes are no text a QIF export is
  /// written in: they hold a NUL byte, or begin as an image, an archive or
  /// a program does.
  bool NotText() const { return notText_; }
  /// Whether the latest reading ended inside an investment transaction that
  /// its "^" line had not ended: the input may have been cut short.
  bool EndedInsideRecord() const { return endedInsideRecord_; }
  /// The input's last line, trimmed, and its number, counted from 1.
  const std::string& LastLine() const { return lastLine_; }

private:
  bool ReadLines();
  void NoteHeader(std::string_view trimmed);
  void NoteFirstBytes(std::string_view line);
  void HandleFieldLine(char code, std::string_view value);
  void FileUnderSecurity(std::string_view name);
  void ReportError(const RunError& error);

  Host& host_;
  Store& store_;
  FileTable& files_;
  ProcessLog& log_;
  RunAccount& account_;
  bool inInvst_ = false;
  /// The line being read or handled, counted from 1.
  Count lineInHand_ = 0;
  std::string nearMissHeader_;
  Count nearMissLine_ = 0;
  bool notText_ = false;
  /// How many of the input's first bytes have been looked at for NUL.
  std::size_t bytesSeen_ = 0;
  /// A "D" line began the transaction in hand and no "^" line has ended it.
  bool recordOpen_ = false;
  /// The line that raised the latest error is a field of a transaction
  /// without its date line: it came after the "^" of the one before.
  bool fieldWithoutDate_ = false;
  bool endedInsideRecord_ = false;
  std::string lastLine_;
};

} // namespace corvane
