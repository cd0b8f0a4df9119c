#pragma once

#include "already_there.h"

#include <optional>
#include <string>

namespace corvane {

/// What one click on Run asks for, taken from the window's boxes or the
/// companion's arguments as they stand at the click. The run keeps it
/// whole in its account; nothing of it is read back from the host.
struct RunRequest {
  /// The input file, as the input box names it.
  std::string InputPath;
  /// The output folder, as the output box names it: the log's header
  /// repeats it so, and every file of the run is placed in it by
  /// Main::PathIn.
  std::string OutPath;
  /// Whether "Append to existing QIF files" is ticked. The log's header and
  /// every security file of the run follow this one value.
  bool Appending = false;
  /// The run only says what it would do: it reads its input, asks what a
  /// run asks, and tells in its account what it would do to each security
  /// file, writing nothing, not even the log, and holding no folder.
  bool DryRun = false;
  /// What to do about records a security file already holds, decided
  /// before the run; without it the host is asked, should there be any.
  std::optional<AlreadyThereAnswer> AlreadyThere;
};

} // namespace corvane
