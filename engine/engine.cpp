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
  try {
    Run();
  } catch (const RunError& error) {
    host_.ShowMessage(error.MessageStart() + " in cmdRun.", MessageIcon::Critical,
                      "KX Corvane cmdRun");
    try {
      files_.CloseAll();
    } catch (const RunError&) {
      // The run has already been reported as failed.
    }
  }
  running_ = false;
  host_.SetRunCaption(kRunCaption);
}

void Engine::Run() {
  host_.SetRunCaption(kStopCaption);
  host_.SetViewLogCaption("View Log");
  host_.SetViewLogEnabled(false);
  if (Main::StopFlag || store_.LineCount > 0)
    store_.ReInitializeStorage();
  Main::StopFlag = false;

  if (!OpenFiles())
    return;
  log_.PrintLogHeader();
  if (reader_.ReadInputFile()) {
    log_.WriteOutHeader();
    writer_.WriteOutput();
  }
  log_.PrintSig();
  files_.CloseAll();
  host_.SetViewLogEnabled(true);
}

void Engine::CloseAllFiles() {
  try {
    files_.CloseAll();
  } catch (const RunError&) {
    // The program is ending; what could be written was.
  }
}

bool Engine::OpenFiles() {
  bool openedInput = false;
  try {
    const std::string inputPath = host_.InputFileText();
    store_.OutPath = host_.OutputPathText();
    if (store_.OutPath.empty() || store_.OutPath.back() != '/')
      store_.OutPath += '/';
    files_.Open(kInputFile, inputPath, OpenMode::Input);
    openedInput = true;
    const std::string logPath = Main::LogPathFor(store_.OutPath, inputPath);
    files_.Open(kLogFile, logPath, OpenMode::Append);
    store_.LogFileName = logPath;
    return true;
  } catch (const RunError& error) {
    host_.ShowMessage(error.MessageStart() + "\r\nin OpenFiles module.",
                      MessageIcon::None, kAppTitle);
    if (openedInput)
      files_.Close(kInputFile);
    return false;
  }
}

} // namespace corvane
