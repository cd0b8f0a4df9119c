#pragma once

#include "run_account.h"

namespace corvane::cli {

/// How one run ended, as far as the exit status is concerned.
enum class RunOutcome {
  Sorted,    ///< read to the end, no message
  Message,   ///< opened its files and showed a message
  NotOpened, ///< its input or its log did not open
  Stopped,   ///< stopped by Ctrl-C while reading
};

inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = 130;

/// The program's exit status for a single run that ended so; over several
/// runs the highest one wins.
int ExitStatusOf(RunOutcome outcome);

/// How `account`'s run ended.
RunOutcome OutcomeOf(const RunAccount& account);

} // namespace corvane::cli
