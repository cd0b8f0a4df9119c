#pragma once

#include "run_request.h"

#include <string>
#include <vector>

namespace corvane::cli {

/// What the command line asks the companion to do.
enum class Request { Run, TakeBack, Help, Version, UsageError };

/// The command line, read: the request and, for a run, the window's values.
struct CommandLine {
  Request request = Request::Run;
  bool append = false;
  /// Appending, leaves out the records a security file already holds.
  bool skipDuplicates = false;
  /// Runs without the ceilings on lines, transactions and securities.
  bool noLimits = false;
  /// The output folder: absolute, without a trailing "/" unless it is the
  /// root "/".
  std::string OutPath;
  /// Says what each run would do to each security file, writing nothing.
  bool dryRun = false;
  /// One run each, in order; absolute paths, and "" for "no input chosen".
  std::vector<std::string> inputs;
  /// For a usage error: what was wrong, as one sentence.
  std::string error;

  /// The run over `input` that the options ask for.
  RunRequest RequestFor(const std::string& input) const;
};

/// Reads the arguments that follow the program name; relative paths are
/// taken from `currentFolder`.
CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::string& currentFolder);

/// The text `--help` prints.
std::string UsageText();

} // namespace corvane::cli
