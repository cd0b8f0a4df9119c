/*
 * Reduces a run's account to one outcome and each outcome to an exit status; a stop is checked
 * first, so it outranks every other ending.
 */
#include "run_outcome.h"

namespace corvane::cli {

int ExitStatusOf(RunOutcome outcome) {
  switch (outcome) {
  case RunOutcome::Sorted:
    return 0;
  case RunOutcome::Message:
    return 1;
  case RunOutcome::NotOpened:
    return kExitUsage;
  case RunOutcome::Stopped:
    return kExitInterrupted;
  }
  // Reached only for a value outside the enum.
  return 1;
}

RunOutcome OutcomeOf(const RunAccount& account) {
  if (account.reading == ReadingEnd::Stopped)
    return RunOutcome::Stopped;
  if (!account.opened)
    return RunOutcome::NotOpened;
  return account.messages.empty() ? RunOutcome::Sorted : RunOutcome::Message;
}

} // namespace corvane::cli
