#pragma once

#include "run_error.h"
#include "run_limits.h"

#include <string>

namespace corvane {

struct RunRequest;

enum class MessageIcon { None, Critical, Information };

/// The part of a run a message comes from: which handler caught the error.
enum class RunStage {
  Opening,      ///< the input and the log were being opened
  Reading,      ///< the input was being read
  SecurityFile, ///< one security's file was being written
  OutputStage,  ///< the output stage, between the security files
  Run,          ///< anywhere else in the run: the log, the reset, the closing
};

/// The file or folder a message is about.
enum class FileRole { None, Input, Log, SecurityFile, OutputFolder };

/// One message of a run: the box exactly as the user sees it, and what it
/// is about, so that a host can say so in plain words without ever reading
/// the box's text or looking at the disk.
struct MessageReport {
  std::string text; ///< the box's text, line breaks as CR LF
  MessageIcon icon = MessageIcon::None;
  std::string title;

  ErrorKind kind = ErrorKind::InputOutput;
  RunStage stage = RunStage::Run;
  FileRole file = FileRole::None;
  /// The full path of that file or folder; "" for FileRole::None, and for
  /// the input when none was chosen.
  std::string path;
  /// The input line the message is about, counted from 1; 0 for none.
  Count line = 0;
  /// The reading met a field line after a transaction's "^" line and before
  /// the next "D" line: a transaction there has no date line.
  bool fieldWithoutDate = false;
  /// The ceiling the run met, if that is what ended it.
  CeilingHit hit;
  /// What the failing call met, as it met it.
  Cause cause;

  /// For a security file: how many further security files of the run the
  /// same cause kept from being written (their messages are not shown).
  Count further = 0;
};

/// The report that the handler of `stage` makes of `error`, caught in the
/// run `request` asked for: the box as that handler shows it (the text
/// after the description, the icon, the title), and the error's kind, cause
/// and ceiling. For the reading and the output stage the file is the input
/// or the output folder; the other handlers add the file the message is
/// about.
MessageReport ReportOf(RunStage stage, const RunError& error, const RunRequest& request);

/// Whether the handler of `stage` writes its message's text to the log too.
bool LogsItsMessage(RunStage stage);

/// A run that read its whole input and found no investment transaction.
struct NothingFoundReport {
  Count lineCount = 0;
  /// The first header that misses "!Type:Invst" only in letter case or in
  /// blanks and tabs (e.g. "!type:invst"), trimmed; "" when there was none.
  std::string nearMissHeader;
  /// Its line, counted from 1.
  Count nearMissLine = 0;
  /// The input's first bytes are not text: an image, an archive, a file
  /// with NUL bytes.
  bool notText = false;
};

/// A run that read its whole input and found it ending inside an investment
/// transaction, before that transaction's "^" line: the export may have
/// been cut short.
struct CutShortReport {
  /// The input's last line, counted from 1, and its text, trimmed.
  Count line = 0;
  std::string text;
};

} // namespace corvane
