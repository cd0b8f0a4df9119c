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
  return 1;
}

std::string_view Describe(RunOutcome outcome) {
  switch (outcome) {
  case RunOutcome::Sorted:
    return "sorted";
  case RunOutcome::Message:
    return "finished with errors";
  case RunOutcome::NotOpened:
    return "files not opened";
  case RunOutcome::Stopped:
    return "stopped";
  }
  return "";
}

} // namespace corvane::cli
