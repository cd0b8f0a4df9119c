#pragma once

#include "engine.h"
#include "host.h"
#include "progress_line.h"
#include "run_outcome.h"

#include <string>

namespace corvane::cli {

/// The window as the console plays it: the values come from the command
/// line, message boxes go to standard error, the status bar is the progress
/// line, and Ctrl-C is the Stop button, also while the input keeps the run
/// waiting. It owns the engine, as the window does, so the store lasts from
/// one run to the next.
class ConsoleWindow : public Host {
public:
  ConsoleWindow(bool append, bool skipDuplicates, std::string outputDir, bool terminal,
                Limits limits, bool dryRun = false);

  /// One click on Run with `inputFile` in the input file box.
  RunOutcome Run(std::string inputFile);

  std::string InputFileText() override { return inputFile_; }
  std::string OutputPathText() override { return outputDir_; }
  bool AppendTicked() override { return append_; }

  void SetRunButton(RunButton) override {}
  void SetViewLogCaption(std::string_view) override {}
  void SetViewLogEnabled(bool) override {}

  void SetPanel(Panel panel, std::optional<Count> count) override;
  void SetCell(int, int, std::string_view) override {}
  void AppendRow() override {}
  void ResetGrid() override {}
  void PumpEvents() override {}
  void WaitingOnInput() override;
  void BetweenLines() override;

  void ShowMessage(const MessageReport& report) override;
  AlreadyThereAnswer AskAboutRecordsAlreadyThere(const AlreadyThereReport& report) override;
  ReplacingAnswer AskAboutReplacing(const ReplacingReport& report) override;
  bool WaitForFolder(const LockHolder& holder, bool first) override;
  ClockReading Now() override;

private:
  void TakeInterrupt();
  static void PutError(const std::string& line);

  std::string inputFile_;
  std::string outputDir_;
  bool append_;
  bool skipDuplicates_;
  bool dryRun_;
  ProgressLine progress_;
  Engine engine_; // last: it holds on to everything above
};

} // namespace corvane::cli
