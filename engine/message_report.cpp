/*
 * Builds the message a run shows for a caught RunError, shaped by the handler (RunStage) that
 * caught it. RuleOf maps each stage to the text added after the error's description, the icon, the
 * title and whether that handler logs. ReportOf copies the error's kind, ceiling and cause into
 * the report and names the input file or the output folder for the reading and output stages only.
 * LogsItsMessage reads the same table.
 */
#include "message_report.h"

#include "paths.h"
#include "run_request.h"
#include "version.h"

namespace corvane {
namespace {

/// How one handler shows what it caught.
struct HandlerRule {
  const char* ending; ///< after the error's description
  MessageIcon icon;
  const char* title;
  bool logged;
};

HandlerRule RuleOf(RunStage stage) {
  switch (stage) {
  case RunStage::Run:
    return {" in cmdRun.", MessageIcon::Critical, "KX Corvane cmdRun", false};
  case RunStage::Opening:
    return {"\r\nin OpenFiles module.", MessageIcon::None, kAppTitle, false};
  case RunStage::Reading:
    return {" in ReadInputFile.", MessageIcon::Critical, "KX Corvane ReadInputFile", true};
  // Unlike the other handlers' texts, this one has no blank before "in".
  case RunStage::OutputStage:
    return {"in WriteOutput.", MessageIcon::Critical, "KX Corvane WriteOutput", true};
  case RunStage::SecurityFile:
    return {"\r\nin WriteQIF module.", MessageIcon::None, kAppTitle, false};
  }
  // Reached only for a value outside the enum's named stages: an empty ending, no icon, no
  // logging.
  return {"", MessageIcon::None, kAppTitle, false};
}

} // namespace

MessageReport ReportOf(RunStage stage, const RunError& error, const RunRequest& request) {
  const HandlerRule rule = RuleOf(stage);
  MessageReport report;
  report.text = error.MessageStart() + rule.ending;
  report.icon = rule.icon;
  report.title = rule.title;
  report.kind = error.Kind();
  report.stage = stage;
  report.hit = error.Hit();
  report.cause = error.Why();
  if (stage == RunStage::Reading) {
    report.file = FileRole::Input;
    report.path = request.InputPath;
  }
  if (stage == RunStage::OutputStage) {
    report.file = FileRole::OutputFolder;
    // FolderName drops a trailing "/" except on the root, so "/out/" is reported as "/out".
    report.path = Main::FolderName(request.OutPath);
  }
  return report;
}

bool LogsItsMessage(RunStage stage) { return RuleOf(stage).logged; }

} // namespace corvane
