/*
 * Takes back a folder's last run and reports it on standard error: one prefixed line for each file
 * with something to say, then the summary. The exit status is worked out from the account before
 * the summary is printed.
 */
#include "take_back_command.h"

#include "progress_line.h"
#include "run_outcome.h"
#include "system_clock.h"
#include "take_back.h"
#include "take_back_words.h"

#include <cstdio>

namespace corvane::cli {
namespace {

void PutError(const std::string& line) {
  const std::string withEnd = "kxcorvane-cli: " + line + "\n";
  std::fwrite(withEnd.data(), 1, withEnd.size(), stderr);
}

int ExitStatusOf(const TakeBackAccount& account) {
  switch (account.outcome) {
  case TakeBackAccount::Outcome::Done:
    // Done still gives 1 unless every listed file went back and no failure was recorded: 3 of 4
    // files back gives 1.
    return account.Back() == static_cast<Count>(account.files.size()) && !account.failure ? 0 : 1;
  case TakeBackAccount::Outcome::NothingToTakeBack:
    return kExitUsage;
  case TakeBackAccount::Outcome::FolderInUse:
  case TakeBackAccount::Outcome::Failed:
    return 1;
  }
  return 1;
}

} // namespace

int TakeBackCommand(const std::string& folder, bool terminal) {
  const TakeBackAccount account = TakeBackLastRun(folder, locale::ReadSystemClock());
  // Files whose line comes out empty are passed over silently.
  for (const TakenBackFile& file : account.files)
    if (const std::string line = locale::TakeBackWords::CompanionFileLine(file); !line.empty())
      PutError(line);
  const int status = ExitStatusOf(account);
  const std::string summary = locale::TakeBackWords::CompanionTakeBackSummary(account);
  // On a terminal as a run's last line is; elsewhere only what went wrong.
  if (terminal)
    ProgressLine(true).Finish(summary);
  else if (status != 0)
    PutError(summary);
  return status;
}

} // namespace corvane::cli
