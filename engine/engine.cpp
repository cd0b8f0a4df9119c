#include "engine.h"

#include "host.h"
#include "paths.h"
#include "run_error.h"
#include "stop_flag.h"
#include "version.h"

namespace corvane {
namespace {

constexpr std::string_view kStopCaption = "Stop";
constexpr std::string_view kRunCaption = "Run";

} // namespace

Engine::Engine(Host& host, Limits limits)
    : host_(host), store_(host, limits), log_(host, store_, files_),
      reader_(host, store_, files_, log_),
      writer_(host, store_, files_, log_) {
  // A new engine starts as a freshly loaded window does: no stop pending.
  Main::StopFlag = false;
  files_.SetWaitHandler([this] {
    host_.WaitingOnInput();
    return !Main::StopFlag;
  });
}

void Engine::RunClicked() {
  if (host_.RunCaption() == kStopCaption) {
    host_.SetRunCaption(kRunCaption);
    Main::StopFlag = true;
    return;
  }
  if (running_)
    return;

  running_ = true;
  openedFiles_ = false;
  bool foundNothing = false;
  try {
    foundNothing = Run();
  } catch (...) {
    ReportRunError(HandledError());
  }
  running_ = false;
  host_.SetRunCaption(kRunCaption);
  if (foundNothing)
    host_.ShowNothingFound(NothingFound());
}

bool Engine::Run() {
  host_.SetRunCaption(kStopCaption);
  host_.SetViewLogCaption("View Log");
  host_.SetViewLogEnabled(false);
  if (Main::StopFlag || store_.LineCount > 0)
    store_.ReInitializeStorage();
  Main::StopFlag = false;

  if (!OpenFiles())
    return false;
  openedFiles_ = true;
  log_.PrintLogHeader();
  const bool readToEnd = reader_.ReadInputFile();
  if (readToEnd) {
    log_.WriteOutHeader();
    writer_.WriteOutput();
  }
  log_.PrintSig();
  files_.CloseAll();
  host_.SetViewLogEnabled(true);
  return readToEnd && store_.TransCount == 0;
}

void Engine::ReportRunError(const RunError& error) {
  MessageReport report = ReportOf(error, RunStage::Run, store_);
  report.text = error.MessageStart() + " in cmdRun.";
  report.icon = MessageIcon::Critical;
  report.title = "KX Corvane cmdRun";
  if (openedFiles_) {
    report.file = FileRole::Log;
    report.path = store_.LogFileName;
  }
  host_.ShowMessage(report);
  try {
    files_.CloseAll();
  } catch (const RunError&) {
    // The run has already been reported as failed.
  }
}

NothingFoundReport Engine::NothingFound() const {
  NothingFoundReport report;
  report.input = store_.InputPath;
  report.lineCount = store_.LineCount;
  report.nearMissHeader = reader_.NearMissHeader();
  report.nearMissLine = reader_.NearMissLine();
  return report;
}

// As a kill would: the security file being written keeps what it held
// before this run, rather than becoming the fragment written so far.
void Engine::CloseAllFiles() {
  files_.Abandon(SecurityWriter::kFileNumber);
  try {
    files_.CloseAll();
  } catch (const RunError&) {
    // The program is ending; what could be written was.
  }
}

bool Engine::OpenFiles() {
  bool openedInput = false;
  std::string logPath;
  try {
    store_.InputPath = host_.InputFileText();
    store_.OutPath = host_.OutputPathText();
    if (store_.OutPath.empty() || store_.OutPath.back() != '/')
      store_.OutPath += '/';
    store_.Appending = host_.AppendTicked();
    files_.Open(kInputFile, store_.InputPath, OpenMode::Input);
    openedInput = true;
    logPath = Main::LogPathFor(store_.OutPath, store_.InputPath);
    files_.Open(kLogFile, logPath, OpenMode::Append);
    store_.LogFileName = logPath;
    return true;
  } catch (...) {
    const RunError error = HandledError();
    MessageReport report = ReportOf(error, RunStage::Opening, store_);
    report.text = error.MessageStart() + "\r\nin OpenFiles module.";
    report.title = kAppTitle;
    report.file = openedInput ? FileRole::Log : FileRole::Input;
    report.path = openedInput ? logPath : store_.InputPath;
    host_.ShowMessage(report);
    if (openedInput)
      files_.Close(kInputFile);
    return false;
  }
}

} // namespace corvane
