#include "command_line.h"
#include "console_host.h"
#include "desktop_language.h"
#include "interrupt.h"
#include "run_outcome.h"
#include "take_back_command.h"
#include "version.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

using corvane::cli::CommandLine;

std::string CurrentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

int RunInputs(const CommandLine& line) {
  corvane::cli::ConsoleHost host(::isatty(STDERR_FILENO) == 1,
                                 line.noLimits ? corvane::kNoLimits : corvane::kDescribedLimits);
  int status = 0;
  for (const std::string& input : line.inputs) {
    if (corvane::cli::InterruptRequested())
      break;
    status = std::max(status, corvane::cli::ExitStatusOf(host.Run(line.RequestFor(input))));
  }
  if (corvane::cli::InterruptRequested())
    return corvane::cli::kExitInterrupted;
  return status;
}

// The notes in the desktop's language, as the window says them: Qt finds a
// translation only through an application object, which the companion
// starts for that alone, without the arguments it has already read.
int RunInDesktopLanguage(char* program, const CommandLine& line) {
  int count = 1;
  char* arguments[] = {program, nullptr};
  QCoreApplication application(count, arguments);
  // The application object sets the C library's locale from the
  // environment; the companion keeps the C locale, as without it.
  std::setlocale(LC_ALL, "C");
  const corvane::DesktopLanguage language(QLocale::system());
  if (line.request == corvane::cli::Request::TakeBack)
    return corvane::cli::TakeBackCommand(line.OutPath, ::isatty(STDERR_FILENO) == 1);
  return RunInputs(line);
}

// Help or version text that did not reach standard output (a full disk, a
// closed descriptor) must not look like success to a script.
int PrintAndEnd(const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (written && std::fclose(stdout) == 0)
    return 0;
  const int error = errno;
  // The system's reason in the user's language. Set only here: loading the
  // locale costs a run dozens of file lookups, and nothing else the
  // companion prints depends on it.
  std::setlocale(LC_ALL, "");
  std::fprintf(stderr, "kxcorvane-cli: cannot write to standard output: %s\n",
               std::strerror(error));
  return corvane::cli::kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
  const CommandLine line = corvane::cli::ParseCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), CurrentFolder());

  switch (line.request) {
  case corvane::cli::Request::Help:
    return PrintAndEnd(corvane::cli::UsageText());
  case corvane::cli::Request::Version:
    return PrintAndEnd("KX Corvane V" + corvane::VersionText() + "\n");
  case corvane::cli::Request::UsageError:
    std::fprintf(stderr,
                 "kxcorvane-cli: %s\nTry 'kxcorvane-cli --help' for more information.\n",
                 line.error.c_str());
    return corvane::cli::kExitUsage;
  case corvane::cli::Request::Run:
  case corvane::cli::Request::TakeBack:
    break;
  }
  corvane::cli::InstallInterruptHandler();
  return RunInDesktopLanguage(argv[0], line);
}
