/*
 * Turns the window program's arguments into a WindowCommandLine holding a request, a file and an
 * error sentence. ParseWindowCommandLine walks the arguments once and returns at the first "-",
 * help, version or rejected option; the helpers build the results that carry no file. It is called
 * once before Qt with qtOptionsLeft set, then again with it clear on the line Qt has taken its own
 * options from. WindowUsageText is the help text.
 */
#include "window_command_line.h"

#include <utility>

namespace corvane::app {
namespace {

WindowCommandLine Only(WindowRequest request) {
  WindowCommandLine line;
  line.request = request;
  return line;
}

WindowCommandLine UsageError(std::string error) {
  WindowCommandLine line = Only(WindowRequest::UsageError);
  line.error = std::move(error);
  return line;
}

// Anything of two or more characters that starts with '-' counts as an option, "--" included; a
// one-character argument is a file.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg.starts_with('-'); }

} // namespace

WindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& args, bool qtOptionsLeft) {
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (arg == "-")
      return UsageError("reading standard input is not supported: FILE must name a file "
                        "('./-' for a file named '-')");
    if (optionsEnded || !IsOption(arg)) {
      files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      return Only(WindowRequest::Help);
    } else if (arg == "--version" || arg == "-V") {
      return Only(WindowRequest::Version);
    } else if (!qtOptionsLeft || arg.starts_with("--")) {
      return UsageError("unknown option '" + arg + "'");
    }
  }
  // Before Qt, an option's value cannot be told from a file.
  if (qtOptionsLeft)
    return {};
  // This count is only made on the second read, so "-style fusion a.qif" reaches it as just
  // "a.qif".
  if (files.size() > 1)
    return UsageError("more than one FILE given");
  WindowCommandLine line;
  if (!files.empty())
    line.file = files.front();
  return line;
}

std::string WindowUsageText() {
  return "Usage: kxcorvane [FILE]\n"
         "Opens the KXCorvane window, which sorts the investment transactions of\n"
         "a QIF file by security. FILE, when given, becomes the input file, as if\n"
         "chosen with Input file; a FILE that does not exist is said so in a box\n"
         "and not taken.\n"
         "\n"
         "  -h, --help     print this help and end\n"
         "  -V, --version  print the version and end\n"
         "\n"
         "Qt's own options, such as -platform or -style, are taken as well.\n"
         "kxcorvane-cli sorts from the command line: see kxcorvane-cli --help.\n"
         "\n"
         "Exit status: 0 the window was closed; 1 no display was found; 2 a usage\n"
         "error, or this help or the version could not be written; other than 0\n"
         "when the window cannot start for another reason.\n";
}

} // namespace corvane::app
