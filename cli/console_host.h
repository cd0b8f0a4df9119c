#pragma once

#include "engine.h"
#include "host.h"
#include "progress_line.h"
#include "run_outcome.h"

namespace corvane::cli {

/// The companion's side of a run: message boxes go to standard error, the
/// status bar is the progress line, and Ctrl-C is the Stop button, also
/// while the input keeps the run waiting. It owns the engine, as the
/// window does, so the store lasts from one run to the next.
class ConsoleHost : public Host {
public:
  ConsoleHost(bool terminal, Limits limits);

  /// One click on Run for `request`.
  RunOutcome Run(const RunRequest& request);

  void CounterChanged(Panel panel, Count count) override;
  void WaitingOnInput() override;
  void BetweenLines() override;

  void ShowMessage(const MessageReport& report, const RunRequest& request) override;
  AlreadyThereAnswer AskAboutRecordsAlreadyThere(const AlreadyThereReport& report,
                                                 const RunRequest& request) override;
  ReplacingAnswer AskAboutReplacing(const ReplacingReport& report,
                                    const RunRequest& request) override;
  bool WaitForFolder(const LockHolder& holder, bool first, const RunRequest& request) override;
  ClockReading Now() override;

private:
  void TakeInterrupt();
  static void PutError(const std::string& line);

  ProgressLine progress_;
  Engine engine_; // last: it holds on to everything above
};

} // namespace corvane::cli
