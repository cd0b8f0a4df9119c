#include "message_report.h"

#include "store.h"

namespace corvane {

MessageReport ReportOf(const RunError& error, RunStage stage, const Store& store) {
  MessageReport report;
  report.kind = error.Kind();
  report.stage = stage;
  report.hit = error.Hit();
  report.input = store.InputPath;
  report.outputFolder = store.OutPath;
  if (report.outputFolder.size() > 1 && report.outputFolder.ends_with('/'))
    report.outputFolder.pop_back();
  return report;
}

} // namespace corvane
