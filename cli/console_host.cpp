#include "console_host.h"

#include "interrupt.h"
#include "plain_words.h"
#include "run_words.h"
#include "system_clock.h"
#include "take_back_words.h"

#include <cstdio>

namespace corvane::cli {
namespace {

// A message box's line break is CR LF; a terminal wants a plain newline.
std::string WithNewlines(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      continue;
    result += text[i];
  }
  return result;
}

} // namespace

ConsoleHost::ConsoleHost(bool terminal, Limits limits)
    : progress_(terminal), engine_(*this, limits) {}

RunOutcome ConsoleHost::Run(const RunRequest& request) {
  progress_.Reset();
  const std::optional<RunAccount> account = engine_.RunClicked(request);
  progress_.Finish(*account);
  for (const ForeseenFile& file : account->foreseen)
    std::puts(locale::TakeBackWords::CompanionForeseen(request.InputPath, file).c_str());
  if (account->nothingFound)
    PutError(locale::PlainWords::CompanionWarning(*account->nothingFound, request));
  if (account->cutShort)
    PutError(locale::PlainWords::CompanionCutShortWarning(*account->cutShort, request));
  return OutcomeOf(*account);
}

void ConsoleHost::CounterChanged(Panel panel, Count count) { progress_.SetPanel(panel, count); }

// Ctrl-C needs no event pump to arrive: it is taken as the click on Stop
// before each line, so the run stops before its next line wherever it is
// in the input. The pump at the end of a reset takes nothing: it comes
// before the run clears its stop request, which would lose it.
void ConsoleHost::BetweenLines() { TakeInterrupt(); }

// The run waits for its input only after it cleared its stop request.
void ConsoleHost::WaitingOnInput() { TakeInterrupt(); }

// A click while the run is already stopping does nothing. A click on Stop
// asks for no run.
void ConsoleHost::TakeInterrupt() {
  if (InterruptRequested() && engine_.running())
    engine_.RunClicked(RunRequest{});
}

// The box's own line stays as the window shows it; the note after it says
// in the window's plain words which input and which file or folder it is
// about, since over several inputs, or in a log of standard error, the box
// alone does not.
void ConsoleHost::ShowMessage(const MessageReport& report, const RunRequest& request) {
  progress_.Clear();
  PutError(report.title + ": " + WithNewlines(report.text));
  PutError(locale::PlainWords::CompanionNote(report, request));
}

// Asked only without --skip-duplicates: appended as a run always did, but
// never silently; a dry run tells it file by file instead.
AlreadyThereAnswer ConsoleHost::AskAboutRecordsAlreadyThere(const AlreadyThereReport& report,
                                                            const RunRequest& request) {
  if (request.DryRun)
    return AlreadyThereAnswer::AppendAll;
  progress_.Clear();
  PutError(locale::RunWords::CompanionAlreadyThereWarning(request.InputPath, report));
  return AlreadyThereAnswer::AppendAll;
}

// Scripts rely on a run writing anew as asked; what it replaces is never
// replaced silently, and a dry run tells it file by file instead.
ReplacingAnswer ConsoleHost::AskAboutReplacing(const ReplacingReport& report,
                                               const RunRequest& request) {
  if (request.DryRun)
    return ReplacingAnswer::Replace;
  progress_.Clear();
  PutError(locale::TakeBackWords::CompanionReplacingWarning(request.InputPath, report));
  return ReplacingAnswer::Replace;
}

// Another run writes into the folder: this one waits its turn, and Ctrl-C
// ends the wait as it ends a run.
bool ConsoleHost::WaitForFolder(const LockHolder& holder, bool first,
                                const RunRequest& request) {
  if (first) {
    progress_.Clear();
    PutError(locale::RunWords::CompanionWaiting(request.InputPath, request.OutPath, holder));
  }
  TakeInterrupt();
  return true;
}

void ConsoleHost::PutError(const std::string& line) {
  const std::string withEnd = line + "\n";
  std::fwrite(withEnd.data(), 1, withEnd.size(), stderr);
}

ClockReading ConsoleHost::Now() { return locale::ReadSystemClock(); }

} // namespace corvane::cli
