#pragma once

#include "host.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace corvane::testing {

/// A Host that plays the window in tests: it holds the window's values,
/// shows what the engine's events make of the window (its captions, panels
/// and grid, as the window does), records every event, and can run a
/// script inside the event pump (a click on Stop, say).
class ScriptedHost : public Host {
public:
  struct Message {
    std::string text;
    MessageIcon icon;
    std::string title;
    bool operator==(const Message&) const = default;
  };

  void RunButtonChanged(RunButton button) override;
  void RunBegan() override;
  void StorageCleared() override;
  void CounterChanged(Panel panel, Count count) override;
  void SecurityFound(Count number, std::string_view name) override;
  void FileNamed(Count number, std::string_view fileName) override;
  void FileSettled(const SecurityFileAccount& file) override;
  void LogReady() override;
  void PumpEvents() override;
  void WaitingOnInput() override;

  bool WaitForFolder(const LockHolder& holder, bool first, const RunRequest& request) override;
  void ShowMessage(const MessageReport& report, const RunRequest& request) override;
  AlreadyThereAnswer AskAboutRecordsAlreadyThere(const AlreadyThereReport& report,
                                                 const RunRequest& request) override;
  ReplacingAnswer AskAboutReplacing(const ReplacingReport& report,
                                    const RunRequest& request) override;
  ClockReading Now() override { return clock; }

  /// The run the window's values ask for.
  RunRequest Request() const;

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
  /// Every file the output stage settled, in order.
  std::vector<SecurityFileAccount> settled;

  /// Run before a panel's text or a grid cell is set (where the window
  /// takes memory, which may run out).
  std::function<void(Panel panel)> onPanel;
  std::function<void(int row, int column)> onCell;
  /// Runs at every slice of a wait for input, after it is recorded.
  std::function<void()> onWaiting;
  /// Answers each question whether to wait for a folder another run
  /// holds, after it is recorded; without it the run does not wait.
  std::function<bool(const LockHolder& holder, bool first)> onWaitForFolder;
  /// Runs at every message, after it is recorded: while the user would
  /// read it.
  std::function<void()> onMessage;
};

/// Shows a message in a test's failure output.
void PrintTo(const ScriptedHost::Message& message, std::ostream* out);

} // namespace corvane::testing
