#pragma once

#include "temp_dir.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace corvane::testing {

/// What a finished companion left behind.
struct CliResult {
  /// The exit status; 1000 + the signal number when a signal ended it.
  int status = -1;
  std::string out;
  std::string err;
  /// The most memory the companion held at once, in KiB.
  long peakKiB = 0;
};

/// The locale settings ("NAME=value") of a US English desktop, as the tests
/// read the log's date and time.
inline const std::vector<std::string> kUsEnglishDesktop = {"LC_ALL=en_US.UTF-8"};

/// The real kxcorvane-cli, started as a child process in `workDir` with
/// no input, this process's environment with its locale variables replaced
/// by `localeSettings`, and its standard output and error caught in files
/// (so standard error is not a terminal). Standard output goes to
/// `outputFile` instead when one is given.
class CliProcess {
public:
  CliProcess(const std::vector<std::string>& args, const std::string& workDir,
             const std::string& outputFile = "",
             const std::vector<std::string>& localeSettings = kUsEnglishDesktop);
  /// Another program, `program`, started the same way.
  CliProcess(const std::string& program, const std::vector<std::string>& args,
             const std::string& workDir, const std::string& outputFile = "",
             const std::vector<std::string>& localeSettings = kUsEnglishDesktop);
  ~CliProcess();
  CliProcess(const CliProcess&) = delete;
  CliProcess& operator=(const CliProcess&) = delete;

  pid_t pid() const { return pid_; }
  /// The file its standard error goes to, to watch while it runs.
  std::string ErrorPath() const { return captures_ / "err"; }
  /// Waits for the companion to end.
  CliResult Wait();
  /// Waits for the companion to end, at most `limit`; after that ends it
  /// with SIGKILL, so that a companion that hangs fails a test instead of
  /// holding it.
  CliResult WaitAtMost(std::chrono::milliseconds limit);

private:
  TempDir captures_;
  pid_t pid_ = -1;
};

/// Runs the companion to its end.
CliResult RunCli(const std::vector<std::string>& args, const std::string& workDir,
                 const std::string& outputFile = "",
                 const std::vector<std::string>& localeSettings = kUsEnglishDesktop);

/// The standard output of `program`, run to its end without arguments in
/// the environment the companion gets with `localeSettings`.
std::string OutputOf(const std::string& program, const std::vector<std::string>& localeSettings);
/// Runs `program` to its end, as the companion would be run.
CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& workDir, const std::string& outputFile = "");

} // namespace corvane::testing
