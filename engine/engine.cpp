#include "engine.h"

#include "host.h"
#include "paths.h"
#include "run_error.h"
#include "stop_flag.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace corvane {
namespace {

constexpr useconds_t kFolderWaitMicroseconds = 50'000;

} // namespace

Engine::Engine(Host& host, Limits limits)
    : host_(host), store_(limits), log_(host, store_, files_),
      reader_(host, store_, files_, log_, account_),
      writer_(host, store_, files_, log_, account_) {
  // A new engine starts as a freshly loaded window does: no stop pending.
  Main::StopFlag = false;
  files_.SetWaitHandler([this] {
    host_.WaitingOnInput();
    return !Main::StopFlag;
  });
}

std::optional<RunAccount> Engine::RunClicked(const RunRequest& request) {
  if (button_ == RunButton::Stop) {
    ShowRunButton(RunButton::Run);
    Main::StopFlag = true;
    return std::nullopt;
  }
  if (running_)
    return std::nullopt;

  running_ = true;
  account_ = RunAccount{};
  account_.request = request;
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
  host_.RunBegan();
  if (Main::StopFlag || store_.LineCount > 0)
    ResetStorage();
  Main::StopFlag = false;

  log_.Mute(account_.request.DryRun);
  if (!OpenFiles())
    return;
  account_.opened = true;
  log_.PrintLogHeader(account_.request);
  const bool readToEnd = reader_.ReadInputFile();
  if (readToEnd && AskAboutReplacing() != ReplacingAnswer::EndRun &&
      AskAboutRecordsAlreadyThere() != AlreadyThereAnswer::EndRun)
    WriteOrForesee();
  log_.PrintSig();
  files_.CloseAll();
  host_.LogReady();
  if (readToEnd && store_.TransCount == 0)
    account_.nothingFound = NothingFound();
  if (readToEnd && reader_.EndedInsideRecord())
    account_.cutShort = CutShortReport{store_.LineCount, reader_.LastLine()};
}

// The reset lets pending window events run once it is done, so that the
// emptied grid and panels are seen before the reading begins.
void Engine::ResetStorage() {
  store_.ReInitializeStorage();
  host_.StorageCleared();
  host_.PumpEvents();
}

// A run that appends finds, before it writes, the records its files
// already hold, and asks what to do about them.
AlreadyThereAnswer Engine::AskAboutRecordsAlreadyThere() {
  if (!account_.request.Appending)
    return account_.answer;
  const AlreadyThereReport found = writer_.FindRecordsAlreadyThere();
  if (found.records == 0)
    return account_.answer;
  const std::optional<AlreadyThereAnswer> decided = account_.request.AlreadyThere;
  account_.answer = decided ? *decided : host_.AskAboutRecordsAlreadyThere(found, account_.request);
  return account_.answer;
}

// A run that writes anew finds, before it writes, the records its files
// hold that it would not write again, and asks before it replaces them.
// Appending instead, the run goes on as one that appends.
ReplacingAnswer Engine::AskAboutReplacing() {
  if (account_.request.Appending)
    return account_.replacing;
  const ReplacingReport found = writer_.FindRecordsReplaced();
  if (found.records == 0)
    return account_.replacing;
  account_.replacing = host_.AskAboutReplacing(found, account_.request);
  if (account_.replacing == ReplacingAnswer::AppendInstead) {
    account_.request.Appending = true;
    log_.WriteLine(ProcessLog::AppendingInsteadLine());
  }
  return account_.replacing;
}

void Engine::WriteOrForesee() {
  const bool leaveOut = account_.answer == AlreadyThereAnswer::LeaveOut;
  if (account_.request.DryRun) {
    writer_.Foresee(leaveOut);
    return;
  }
  log_.WriteOutHeader();
  writer_.WriteOutput(leaveOut);
}

void Engine::ShowRunButton(RunButton button) {
  button_ = button;
  host_.RunButtonChanged(button);
}

void Engine::ReportRunError(const RunError& error) {
  MessageReport report = ReportOf(RunStage::Run, error, account_.request);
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
  account_.lines = store_.LineCount;
  account_.transactions = store_.TransCount;
  account_.securities = store_.SecPayCount;
  if (account_.reading == ReadingEnd::ToTheEnd)
    account_.withoutSecurity = TransactionsWithoutSecurity();
}

Count Engine::TransactionsWithoutSecurity() {
  std::vector<bool> filed(static_cast<std::size_t>(store_.TransCount) + 1);
  for (Count i = 1; i <= store_.SecPayCount; ++i)
    for (Count k = 1; k <= store_.Securities(i).Qty; ++k)
      filed[static_cast<std::size_t>(store_.SecTrans(i, k))] = true;
  return std::count(filed.begin() + 1, filed.end(), false);
}

NothingFoundReport Engine::NothingFound() const {
  NothingFoundReport report;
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
  const std::string folder = Main::FolderName(account_.request.OutPath);
  LockHolder holder;
  for (bool first = true;; first = false) {
    if (lock_.TryLock(folder) != FolderLock::Outcome::Busy)
      return true;
    // Who holds it is told once, when the wait begins.
    if (first)
      holder = FolderLock::HolderOf(folder);
    if (!host_.WaitForFolder(holder, first, account_.request))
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
  const RunRequest& request = account_.request;
  bool openedInput = false;
  std::string logPath;
  try {
    files_.Open(kInputFile, request.InputPath, OpenMode::Input);
    openedInput = true;
    logPath = Main::LogPathFor(request.OutPath, request.InputPath);
    if (request.DryRun)
      return true;
    if (!LockOutputFolder()) {
      files_.Close(kInputFile);
      return false;
    }
    files_.Open(kLogFile, logPath, OpenMode::Append);
    store_.LogFileName = logPath;
    return true;
  } catch (...) {
    MessageReport report = ReportOf(RunStage::Opening, HandledError(), request);
    report.file = openedInput ? FileRole::Log : FileRole::Input;
    report.path = openedInput ? logPath : request.InputPath;
    ShowAndKeep(host_, account_, report);
    if (openedInput)
      files_.Close(kInputFile);
    return false;
  }
}

} // namespace corvane
