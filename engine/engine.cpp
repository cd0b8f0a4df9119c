#include "engine.h"

#include "host.h"
#include "paths.h"
#include "run_error.h"
#include "stop_flag.h"

#include <cerrno>
#include <unistd.h>

namespace corvane {
namespace {

constexpr useconds_t kFolderWaitMicroseconds = 50'000;

} // namespace

Engine::Engine(Host& host, Limits limits)
    : host_(host), store_(host, limits), log_(host, store_, files_),
      reader_(host, store_, files_, log_, account_),
      writer_(host, store_, files_, log_, account_) {
  // A new engine starts as a freshly loaded window does: no stop pending.
  Main::StopFlag = false;
  files_.SetWaitHandler([this] {
    host_.WaitingOnInput();
    return !Main::StopFlag;
  });
}

std::optional<RunAccount> Engine::RunClicked() {
  if (button_ == RunButton::Stop) {
    ShowRunButton(RunButton::Run);
    Main::StopFlag = true;
    return std::nullopt;
  }
  if (running_)
    return std::nullopt;

  running_ = true;
  account_ = RunAccount{};
  try {
    Run();
  } catch (...) {
    ReportRunError(HandledError());
  }
  lock_.Release();
  running_ = false;
  ShowRunButton(RunButton::Run);
  TakeCounts();
  return std::move(account_);
}

void Engine::Run() {
  ShowRunButton(RunButton::Stop);
  host_.SetViewLogCaption("View Log");
  host_.SetViewLogEnabled(false);
  if (Main::StopFlag || store_.LineCount > 0)
    store_.ReInitializeStorage();
  Main::StopFlag = false;

  account_.dryRun = dryRun_;
  log_.Mute(dryRun_);
  if (!OpenFiles())
    return;
  account_.opened = true;
  log_.PrintLogHeader();
  const bool readToEnd = reader_.ReadInputFile();
  if (readToEnd && AskAboutReplacing() != ReplacingAnswer::EndRun &&
      AskAboutRecordsAlreadyThere() != AlreadyThereAnswer::EndRun)
    WriteOrForesee();
  log_.PrintSig();
  files_.CloseAll();
  host_.SetViewLogEnabled(true);
  if (readToEnd && store_.TransCount == 0)
    account_.nothingFound = NothingFound();
}

// A run that appends finds, before it writes, the records its files
// already hold, and asks what to do about them.
AlreadyThereAnswer Engine::AskAboutRecordsAlreadyThere() {
  if (!store_.Appending)
    return account_.answer;
  const AlreadyThereReport found = writer_.FindRecordsAlreadyThere();
  if (found.records == 0)
    return account_.answer;
  account_.answer = host_.AskAboutRecordsAlreadyThere(found);
  return account_.answer;
}

// A run that writes anew finds, before it writes, the records its files
// hold that it would not write again, and asks before it replaces them.
// Appending instead, the run goes on as one that appends.
ReplacingAnswer Engine::AskAboutReplacing() {
  if (store_.Appending)
    return account_.replacing;
  const ReplacingReport found = writer_.FindRecordsReplaced();
  if (found.records == 0)
    return account_.replacing;
  account_.replacing = host_.AskAboutReplacing(found);
  if (account_.replacing == ReplacingAnswer::AppendInstead) {
    store_.Appending = true;
    log_.WriteLine(ProcessLog::AppendingInsteadLine());
  }
  return account_.replacing;
}

void Engine::WriteOrForesee() {
  const bool leaveOut = account_.answer == AlreadyThereAnswer::LeaveOut;
  if (dryRun_) {
    writer_.Foresee(leaveOut);
    return;
  }
  log_.WriteOutHeader();
  writer_.WriteOutput(leaveOut);
}

void Engine::ShowRunButton(RunButton button) {
  button_ = button;
  host_.SetRunButton(button);
}

void Engine::ReportRunError(const RunError& error) {
  MessageReport report = ReportOf(RunStage::Run, error, store_);
  if (account_.opened) {
    report.file = FileRole::Log;
    report.path = store_.LogFileName;
  }
  ShowAndKeep(host_, account_, report);
  try {
    files_.CloseAll();
  } catch (const RunError&) {
    // The run has already been reported as failed.
  }
}

void Engine::TakeCounts() {
  account_.input = store_.InputPath;
  account_.outputFolder = Main::FolderName(store_.OutPath);
  account_.lines = store_.LineCount;
  account_.transactions = store_.TransCount;
  account_.securities = store_.SecPayCount;
}

NothingFoundReport Engine::NothingFound() const {
  NothingFoundReport report;
  report.input = store_.InputPath;
  report.lineCount = store_.LineCount;
  report.nearMissHeader = reader_.NearMissHeader();
  report.nearMissLine = reader_.NearMissLine();
  report.notText = reader_.NotText();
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

// One run at a time writes into a folder, so that its log block is whole
// and no run replaces what another has just appended. False when a stop
// ended the wait for it; raises FolderInUse when the host does not wait.
bool Engine::LockOutputFolder() {
  const std::string folder = Main::FolderName(store_.OutPath);
  LockHolder holder;
  for (bool first = true;; first = false) {
    if (lock_.TryLock(folder) != FolderLock::Outcome::Busy)
      return true;
    // Who holds it is told once, when the wait begins.
    if (first)
      holder = FolderLock::HolderOf(folder);
    if (!host_.WaitForFolder(holder, first))
      throw RunError(ErrorKind::FolderInUse,
                     Cause{EWOULDBLOCK, Cause::Subject::Folder, folder, 0, holder.process,
                           holder.program});
    if (Main::StopFlag) {
      account_.reading = ReadingEnd::Stopped;
      return false;
    }
    ::usleep(kFolderWaitMicroseconds);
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
    if (dryRun_)
      return true;
    if (!LockOutputFolder()) {
      files_.Close(kInputFile);
      return false;
    }
    files_.Open(kLogFile, logPath, OpenMode::Append);
    store_.LogFileName = logPath;
    return true;
  } catch (...) {
    MessageReport report = ReportOf(RunStage::Opening, HandledError(), store_);
    report.file = openedInput ? FileRole::Log : FileRole::Input;
    report.path = openedInput ? logPath : store_.InputPath;
    ShowAndKeep(host_, account_, report);
    if (openedInput)
      files_.Close(kInputFile);
    return false;
  }
}

} // namespace corvane
