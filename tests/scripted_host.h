#pragma once

#include "host.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace corvane::testing {

/// A Host that plays the window in tests: it holds the window's values,
/// records every call the engine makes, and can run a script inside the
/// event pump (a click on Stop, say).
class ScriptedHost : public Host {
public:
  struct Message {
    std::string text;
    MessageIcon icon;
    std::string title;
    bool operator==(const Message&) const = default;
  };

  std::string InputFileText() override { return inputFile; }
  std::string OutputPathText() override { return outputPath; }
  bool AppendTicked() override { return append; }

  void SetRunButton(RunButton button) override;
  void SetViewLogCaption(std::string_view caption) override;
  void SetViewLogEnabled(bool enabled) override;

  void SetPanel(Panel panel, std::optional<Count> count) override;
  void SetCell(int row, int column, std::string_view text) override;
  void AppendRow() override;
  void ResetGrid() override;
  void PumpEvents() override;
  void WaitingOnInput() override;

  void ShowMessage(const MessageReport& report) override;
  AlreadyThereAnswer AskAboutRecordsAlreadyThere(const AlreadyThereReport& report) override;
  ReplacingAnswer AskAboutReplacing(const ReplacingReport& report) override;
  ClockReading Now() override { return clock; }

  /// Grid cell text, or "" for a cell never written.
  std::string Cell(int row, int column) const;
  /// How often the engine recorded `call` (e.g. "pump").
  int CountOf(const std::string& call) const;

  // The window's values, as a test sets them.
  std::string inputFile;
  std::string outputPath;
  bool append = false;
  ClockReading clock{"Tuesday, March 16, 1999", "10:42 AM"};

  // What the engine made of the window.
  std::string runCaption = "&Run";
  std::string viewLogCaption = "About";
  bool viewLogEnabled = true;
  /// Each panel's text by its key ("Lines", ...).
  std::map<std::string, std::string, std::less<>> panels;
  std::vector<std::vector<std::string>> grid =
      std::vector<std::vector<std::string>>(14, std::vector<std::string>(2));
  std::vector<Message> messages;
  /// The whole report behind each message.
  std::vector<MessageReport> reports;
  /// Every question about records already there, and the answer given.
  std::vector<AlreadyThereReport> alreadyThere;
  AlreadyThereAnswer alreadyThereAnswer = AlreadyThereAnswer::AppendAll;
  /// Every question before replacing files, and the answer given.
  std::vector<ReplacingReport> replacing;
  ReplacingAnswer replacingAnswer = ReplacingAnswer::Replace;
  std::vector<std::string> calls;

  /// Runs inside every event pump, after it is recorded.
  std::function<void()> onPump;
  /// Run before a panel's text or a grid cell is set (where the window
  /// takes memory, which may run out).
  std::function<void(Panel panel)> onPanel;
  std::function<void(int row, int column)> onCell;
  /// Runs at every slice of a wait for input, after it is recorded.
  std::function<void()> onWaiting;
  /// Runs at every message, after it is recorded: while the user would
  /// read it.
  std::function<void()> onMessage;
};

/// Shows a message in a test's failure output.
void PrintTo(const ScriptedHost::Message& message, std::ostream* out);

} // namespace corvane::testing
