#pragma once

#include "run_error.h"
#include "run_limits.h"

#include <string>

namespace corvane {

class Store;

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
/// the box's text.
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
  /// The ceiling the run met, if that is what ended it.
  CeilingHit hit;

  /// The run's input, as the input box gave it when the run opened it.
  std::string input;
  /// The run's output folder, without a trailing "/" (unless it is "/").
  std::string outputFolder;
};

/// A report of `error`, caught in `stage` of the run that `store` holds:
/// its kind, the ceiling it met, the run's input and output folder. The
/// handler adds its box and the file the message is about.
MessageReport ReportOf(const RunError& error, RunStage stage, const Store& store);

/// A run that read its whole input and found no investment transaction.
struct NothingFoundReport {
  std::string input;
  Count lineCount = 0;
  /// The first header that misses "!Type:Invst" only in letter case or in
  /// blanks and tabs (e.g. "!type:invst"), trimmed; "" when there was none.
  std::string nearMissHeader;
  /// Its line, counted from 1.
  Count nearMissLine = 0;
};

} // namespace corvane
