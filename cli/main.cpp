#include "command_line.h"
#include "console_window.h"
#include "interrupt.h"
#include "run_outcome.h"
#include "version.h"

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

using corvane::cli::CommandLine;

std::string CurrentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

int RunInputs(const CommandLine& line) {
  corvane::cli::ConsoleWindow window(line.append, line.outputDir,
                                     ::isatty(STDERR_FILENO) == 1);
  int status = 0;
  for (const std::string& input : line.inputs) {
    if (corvane::cli::InterruptRequested())
      break;
    status = std::max(status, corvane::cli::ExitStatusOf(window.Run(input)));
  }
  if (corvane::cli::InterruptRequested())
    return corvane::cli::kExitInterrupted;
  return status;
}

} // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const CommandLine line = corvane::cli::ParseCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), CurrentFolder());

  switch (line.request) {
  case corvane::cli::Request::Help:
    std::cout << corvane::cli::UsageText();
    return 0;
  case corvane::cli::Request::Version:
    std::cout << "KX Corvane V" << corvane::VersionText() << "\n";
    return 0;
  case corvane::cli::Request::UsageError:
    std::cerr << "kxcorvane-cli: " << line.error << "\n"
              << "Try 'kxcorvane-cli --help' for more information.\n";
    return corvane::cli::kExitUsage;
  case corvane::cli::Request::Run:
    break;
  }
  corvane::cli::InstallInterruptHandler();
  return RunInputs(line);
}
