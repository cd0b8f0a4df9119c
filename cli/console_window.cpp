#include "console_window.h"

#include "interrupt.h"
#include "paths.h"
#include "plain_words.h"
#include "run_error.h"
#include "system_clock.h"

#include <cstdio>
#include <utility>

namespace corvane::cli {
namespace {

constexpr std::string_view kStopCaption = "Stop";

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

ConsoleWindow::ConsoleWindow(bool append, std::string outputDir, bool terminal,
                             Limits limits)
    : outputDir_(std::move(outputDir)), append_(append), progress_(terminal),
      engine_(*this, limits) {}

RunOutcome ConsoleWindow::Run(std::string inputFile) {
  inputFile_ = std::move(inputFile);
  messageShown_ = false;
  stopClicked_ = false;
  nothingFound_.reset();
  // The engine names the log only once the input and the log are both open,
  // so a name cleared before the click tells whether this run opened them.
  engine_.store().LogFileName.clear();
  engine_.RunClicked();

  const RunOutcome outcome = OutcomeOfRun();
  const std::string name = locale::PlainWords::InputName(inputFile_);
  progress_.Finish((name.empty() ? "(no input)" : name) + ": " +
                       std::string(Describe(outcome)),
                   outcome != RunOutcome::NotOpened);
  if (nothingFound_)
    PutError(locale::PlainWords::CompanionWarning(*nothingFound_));
  return outcome;
}

RunOutcome ConsoleWindow::OutcomeOfRun() {
  if (stopClicked_)
    return RunOutcome::Stopped;
  if (engine_.store().LogFileName.empty())
    return RunOutcome::NotOpened;
  return messageShown_ ? RunOutcome::Message : RunOutcome::Sorted;
}

// Ctrl-C needs no event pump to arrive: it is taken as the click on Stop as
// soon as the reader reports a line, so the run stops before its next line
// wherever it is in the input.
void ConsoleWindow::SetPanelText(std::string_view key, std::string_view text) {
  progress_.SetPanel(key, text);
  if (key == "Lines")
    TakeInterrupt();
}

// Only once the reader has counted a line: the pump at the end of a reset
// comes before the run clears its stop request, so a stop taken there would
// be lost.
void ConsoleWindow::PumpEvents() {
  if (engine_.store().LineCount > 0)
    TakeInterrupt();
}

// The run waits for its input only after it cleared its stop request.
void ConsoleWindow::WaitingOnInput() { TakeInterrupt(); }

void ConsoleWindow::TakeInterrupt() {
  if (!InterruptRequested() || runCaption_ != kStopCaption)
    return;
  stopClicked_ = true;
  engine_.RunClicked();
}

// The box's own line stays as the window shows it; the note after it says
// in the window's plain words which input and which file or folder it is
// about, since over several inputs, or in a log of standard error, the box
// alone does not.
void ConsoleWindow::ShowMessage(const MessageReport& report) {
  messageShown_ = true;
  progress_.Clear();
  PutError(report.title + ": " + WithNewlines(report.text));
  PutError(locale::PlainWords::CompanionNote(report));
}

void ConsoleWindow::ShowNothingFound(const NothingFoundReport& report) { nothingFound_ = report; }

void ConsoleWindow::PutError(const std::string& line) {
  const std::string withEnd = line + "\n";
  std::fwrite(withEnd.data(), 1, withEnd.size(), stderr);
}

ClockReading ConsoleWindow::Now() { return locale::ReadSystemClock(); }

} // namespace corvane::cli
