#pragma once

#include "run_limits.h"

#include <string>
#include <string_view>

namespace corvane::cli {

/// What the companion knows of the run at the moment a message box comes up.
struct RunFacts {
  /// Absolute path of the input; "" when the INPUT given was empty.
  std::string input;
  /// The output folder, absolute, without a trailing "/" unless it is "/".
  std::string outputDir;
  /// Where this run's log goes.
  std::string logPath;
  /// Whether the run holds its input open right now.
  bool inputOpen = false;
  /// Whether the run got its input and its log open.
  bool logOpened = false;
  /// Full path of the security file the output stage named last, if any.
  std::string securityFile;
  Count lineCount = 0;
  Count transCount = 0;
  Count secPayCount = 0;
};

/// The input as the companion names it on the terminal: its file name, or
/// the whole path when that ends in "/".
std::string InputName(const std::string& input);

/// The line that follows a message box on standard error: the input the
/// message concerns, and in plain words the file or folder in question,
/// e.g. "kxcorvane-cli: a.qif: the output folder /tmp/out does not exist".
std::string NoteOnMessage(std::string_view text, std::string_view title,
                          const RunFacts& facts);

/// The warning after a run that read its whole input and found no
/// investment transaction in it.
std::string NoInvestmentWarning(const std::string& input);

} // namespace corvane::cli
