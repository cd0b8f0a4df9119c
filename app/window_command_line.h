#pragma once

#include <string>
#include <vector>

namespace corvane::app {

/// What the window program's command line asks for.
enum class WindowRequest { Start, Help, Version, UsageError };

/// The window program's command line, read.
struct WindowCommandLine {
  WindowRequest request = WindowRequest::Start;
  /// The file to take as the input, as given; "" for none.
  std::string file;
  /// For a usage error: what was wrong, as one sentence.
  std::string error;
};

/// Reads the arguments that follow the program name. Qt takes options of
/// its own (-platform, -style...), and needs a display to start: read
/// before Qt (`qtOptionsLeft`), the single-dash options other than -h and
/// -V are left to it, and no file is picked; read again after Qt took its
/// own, every option left is the program's or an unknown one.
WindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& args, bool qtOptionsLeft);

/// The text `--help` prints.
std::string WindowUsageText();

} // namespace corvane::app
