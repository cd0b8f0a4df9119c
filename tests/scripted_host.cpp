/*
 * Stands in for the window during engine runs. Each callback updates a mirrored state (button
 * captions, a two-column grid, panel texts) and appends a name to calls, so tests can check what
 * happened and in what order. The on* hooks, when set, let a test act at that point of a run.
 * Questions are answered from preset answer fields, and Request turns the chosen input, output
 * folder and append flag into a RunRequest.
 */
#include "scripted_host.h"

#include <algorithm>

namespace corvane::testing {

void ScriptedHost::RunButtonChanged(RunButton button) {
  runCaption = button == RunButton::Stop ? "Stop" : "Run";
  calls.push_back("run caption " + runCaption);
}

void ScriptedHost::RunBegan() {
  viewLogCaption = "View Log";
  viewLogEnabled = false;
  calls.push_back("run began");
}

void ScriptedHost::StorageCleared() {
  // A cleared store shows 14 empty two-cell rows and every panel's text for no count.
  grid.assign(14, std::vector<std::string>(2));
  for (const Panel panel : kPanels)
    panels[std::string(PanelKey(panel))] = PanelText(panel, std::nullopt);
  calls.push_back("storage cleared");
}

void ScriptedHost::CounterChanged(Panel panel, Count count) {
  // The hook runs before the panel text changes, so it still sees the previous value.
  if (onPanel)
    onPanel(panel);
  panels[std::string(PanelKey(panel))] = PanelText(panel, count);
}

void ScriptedHost::SecurityFound(Count number, std::string_view name) {
  // Security numbers start at 1, so number 1 fills row 0.
  const auto row = static_cast<std::size_t>(number - 1);
  if (onCell)
    onCell(static_cast<int>(row), 0);
  // Rows past the current ones are added on demand; number 16 over 14 rows grows the grid to 16
  // and logs a single "append row".
  if (row >= grid.size()) {
    grid.resize(row + 1, std::vector<std::string>(2));
    calls.push_back("append row");
  }
  grid[row][0] = name;
}

void ScriptedHost::FileNamed(Count number, std::string_view fileName) {
  const auto row = static_cast<std::size_t>(number - 1);
  if (onCell)
    onCell(static_cast<int>(row), 1);
  // at() throws when a file is named for a row that SecurityFound never made.
  grid.at(row).at(1) = fileName;
}

void ScriptedHost::FileSettled(const SecurityFileAccount& file) { settled.push_back(file); }

void ScriptedHost::LogReady() {
  viewLogEnabled = true;
  calls.push_back("log ready");
}

void ScriptedHost::PumpEvents() {
  calls.push_back("pump");
  if (onPump)
    onPump();
}

void ScriptedHost::WaitingOnInput() {
  calls.push_back("waiting on input");
  if (onWaiting)
    onWaiting();
}

AlreadyThereAnswer ScriptedHost::AskAboutRecordsAlreadyThere(const AlreadyThereReport& report,
                                                             const RunRequest&) {
  alreadyThere.push_back(report);
  calls.push_back("already there");
  return alreadyThereAnswer;
}

ReplacingAnswer ScriptedHost::AskAboutReplacing(const ReplacingReport& report,
                                                const RunRequest&) {
  calls.push_back("ask replacing");
  replacing.push_back(report);
  return replacingAnswer;
}

bool ScriptedHost::WaitForFolder(const LockHolder& holder, bool first, const RunRequest&) {
  calls.push_back("wait for folder");
  // With no hook set, the wait is refused.
  return onWaitForFolder && onWaitForFolder(holder, first);
}

void ScriptedHost::ShowMessage(const MessageReport& report, const RunRequest&) {
  messages.push_back({report.text, report.icon, report.title});
  reports.push_back(report);
  calls.push_back("message");
  if (onMessage)
    onMessage();
}

RunRequest ScriptedHost::Request() const {
  RunRequest request;
  request.InputPath = inputFile;
  request.OutPath = outputPath;
  request.Appending = append;
  return request;
}

std::string ScriptedHost::Cell(int row, int column) const {
  return grid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

int ScriptedHost::CountOf(const std::string& call) const {
  // Counts only entries equal to call in full.
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void PrintTo(const ScriptedHost::Message& message, std::ostream* out) {
  *out << '"' << message.title << "\" ("
       << (message.icon == MessageIcon::Critical      ? "critical"
           : message.icon == MessageIcon::Information ? "information"
                                                      : "no icon")
       << "): \"" << message.text << '"';
}

} // namespace corvane::testing
