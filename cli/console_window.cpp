#include "console_window.h"

#include "interrupt.h"
#include "plain_words.h"
#include "run_words.h"
#include "system_clock.h"
#include "take_back_words.h"

#include <cstdio>
#include <utility>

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

ConsoleWindow::ConsoleWindow(bool append, bool skipDuplicates, std::string outputDir,
                             bool terminal, Limits limits, bool dryRun)
    : outputDir_(std::move(outputDir)), append_(append), skipDuplicates_(skipDuplicates),
      dryRun_(dryRun), progress_(terminal), engine_(*this, limits) {
  engine_.SetDryRun(dryRun);
}

RunOutcome ConsoleWindow::Run(std::string inputFile) {
  inputFile_ = std::move(inputFile);
  progress_.Reset();
  const std::optional<RunAccount> account = engine_.RunClicked();
  progress_.Finish(locale::RunWords::CompanionSummary(*account));
  for (const ForeseenFile& file : account->foreseen)
    std::puts(locale::TakeBackWords::CompanionForeseen(inputFile_, file).c_str());
  if (account->nothingFound)
    PutError(locale::PlainWords::CompanionWarning(*account->nothingFound));
  return OutcomeOf(*account);
}

void ConsoleWindow::SetPanel(Panel panel, std::optional<Count> count) {
  progress_.SetPanel(panel, count);
}

// Ctrl-C needs no event pump to arrive: it is taken as the click on Stop
// before each line, so the run stops before its next line wherever it is
// in the input. The pump at the end of a reset takes nothing: it comes
// before the run clears its stop request, which would lose it.
void ConsoleWindow::BetweenLines() { TakeInterrupt(); }

// The run waits for its input only after it cleared its stop request.
void ConsoleWindow::WaitingOnInput() { TakeInterrupt(); }

// A click while the run is already stopping does nothing.
void ConsoleWindow::TakeInterrupt() {
  if (InterruptRequested() && engine_.running())
    engine_.RunClicked();
}

// The box's own line stays as the window shows it; the note after it says
// in the window's plain words which input and which file or folder it is
// about, since over several inputs, or in a log of standard error, the box
// alone does not.
void ConsoleWindow::ShowMessage(const MessageReport& report) {
  progress_.Clear();
  PutError(report.title + ": " + WithNewlines(report.text));
  PutError(locale::PlainWords::CompanionNote(report));
}

// As a run always did, unless asked to leave them out; never silently.
AlreadyThereAnswer ConsoleWindow::AskAboutRecordsAlreadyThere(const AlreadyThereReport& report) {
  if (skipDuplicates_)
    return AlreadyThereAnswer::LeaveOut;
  if (dryRun_)
    return AlreadyThereAnswer::AppendAll;
  progress_.Clear();
  PutError(locale::RunWords::CompanionAlreadyThereWarning(inputFile_, report));
  return AlreadyThereAnswer::AppendAll;
}

// Scripts rely on a run writing anew as asked; what it replaces is never
// replaced silently, and a dry run tells it file by file instead.
ReplacingAnswer ConsoleWindow::AskAboutReplacing(const ReplacingReport& report) {
  if (dryRun_)
    return ReplacingAnswer::Replace;
  progress_.Clear();
  PutError(locale::TakeBackWords::CompanionReplacingWarning(inputFile_, report));
  return ReplacingAnswer::Replace;
}

// Another run writes into the folder: this one waits its turn, and Ctrl-C
// ends the wait as it ends a run.
bool ConsoleWindow::WaitForFolder(const LockHolder& holder, bool first) {
  if (first) {
    progress_.Clear();
    PutError(locale::RunWords::CompanionWaiting(inputFile_, outputDir_, holder));
  }
  TakeInterrupt();
  return true;
}

void ConsoleWindow::PutError(const std::string& line) {
  const std::string withEnd = line + "\n";
  std::fwrite(withEnd.data(), 1, withEnd.size(), stderr);
}

ClockReading ConsoleWindow::Now() { return locale::ReadSystemClock(); }

} // namespace corvane::cli
