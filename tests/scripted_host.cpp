#include "scripted_host.h"

#include <algorithm>

namespace corvane::testing {

void ScriptedHost::SetRunButton(RunButton button) {
  runCaption = button == RunButton::Stop ? "Stop" : "Run";
  calls.push_back("run caption " + runCaption);
}

void ScriptedHost::SetViewLogCaption(std::string_view caption) {
  viewLogCaption = caption;
  calls.push_back("view log caption " + viewLogCaption);
}

void ScriptedHost::SetViewLogEnabled(bool enabled) {
  viewLogEnabled = enabled;
  calls.push_back(enabled ? "view log enabled" : "view log disabled");
}

void ScriptedHost::SetPanel(Panel panel, std::optional<Count> count) {
  if (onPanel)
    onPanel(panel);
  panels[std::string(PanelKey(panel))] = PanelText(panel, count);
}

void ScriptedHost::SetCell(int row, int column, std::string_view text) {
  if (onCell)
    onCell(row, column);
  grid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = text;
}

void ScriptedHost::AppendRow() {
  grid.emplace_back(2);
  calls.push_back("append row");
}

void ScriptedHost::ResetGrid() {
  grid.assign(14, std::vector<std::string>(2));
  calls.push_back("reset grid");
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

AlreadyThereAnswer ScriptedHost::AskAboutRecordsAlreadyThere(const AlreadyThereReport& report) {
  alreadyThere.push_back(report);
  calls.push_back("already there");
  return alreadyThereAnswer;
}

ReplacingAnswer ScriptedHost::AskAboutReplacing(const ReplacingReport& report) {
  calls.push_back("ask replacing");
  replacing.push_back(report);
  return replacingAnswer;
}

void ScriptedHost::ShowMessage(const MessageReport& report) {
  messages.push_back({report.text, report.icon, report.title});
  reports.push_back(report);
  calls.push_back("message");
  if (onMessage)
    onMessage();
}

std::string ScriptedHost::Cell(int row, int column) const {
  return grid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

int ScriptedHost::CountOf(const std::string& call) const {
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
