#include "security_writer.h"

#include "file_naming.h"
#include "file_table.h"
#include "held_records.h"
#include "host.h"
#include "paths.h"
#include "process_log.h"
#include "run_account.h"
#include "run_error.h"
#include "store.h"
#include "system_errors.h"

#include <unordered_map>

namespace corvane {
namespace {

// A cause that is the output folder's or its disk's, not one file's: every
// security after the first that meets it fails for the same reason.
bool FolderWide(const MessageReport& report) {
  return report.cause.subject == Cause::Subject::Folder;
}

// The file name the output stage will give a security, or "" for a name
// it cannot make, whose failure the output stage reports.
std::string FileNameOf(std::string name) {
  try {
    Main::AlphaNumOnly(name);
  } catch (const RunError&) {
    return {};
  }
  return Main::SecurityFileName(name);
}

bool SameCause(const MessageReport& one, const MessageReport& other) {
  return one.kind == other.kind && one.cause == other.cause;
}

} // namespace

SecurityWriter::SecurityWriter(Host& host, Store& store, FileTable& files, ProcessLog& log,
                               RunAccount& account)
    : host_(host), store_(store), files_(files), log_(log), account_(account) {}

// One file at a time, its securities in their order: a file's records are
// held only while its own securities are met, so memory grows with the
// largest file, not with all of them.
AlreadyThereReport SecurityWriter::FindRecordsAlreadyThere() {
  AlreadyThereReport report;
  const Count count = store_.SecPayCount;
  alreadyThere_.assign(static_cast<std::size_t>(count), {});
  unreadable_.clear();
  for (const auto& [fileName, securities] : SecuritiesByFile()) {
    try {
      FileAlreadyHolding file = FindInFile(fileName, securities);
      if (file.there == 0)
        continue;
      report.records += file.there;
      report.files.push_back(std::move(file));
    } catch (...) {
      // Its records are unknown: appending to it blind could double them.
      unreadable_.insert_or_assign(fileName, HandledError());
    }
  }
  return report;
}

FileAlreadyHolding SecurityWriter::FindInFile(const std::string& fileName,
                                              const std::vector<Count>& securities) {
  FileAlreadyHolding file{fileName, 0, 0};
  const std::string path = Main::PathIn(account_.request.OutPath, fileName);
  if (!FileExistsOrRaise(path))
    return file;
  HeldRecords records(path);
  for (const Count i : securities) {
    const Count qty = store_.Securities(i).Qty;
    std::vector<bool>& there = alreadyThere_[static_cast<std::size_t>(i - 1)];
    there.resize(static_cast<std::size_t>(qty));
    for (Count k = 1; k <= qty; ++k) {
      const bool held = records.Meet(store_.Transactions(store_.SecTrans(i, k)));
      there[static_cast<std::size_t>(k - 1)] = held;
      file.there += held ? 1 : 0;
    }
    file.ofRun += qty;
  }
  return file;
}

// As FindRecordsAlreadyThere, one file at a time: what each file holds
// that none of the run's records for it matches. A file whose records are
// unknown is not replaced blind: it fails, untouched, as it would appended to.
ReplacingReport SecurityWriter::FindRecordsReplaced() {
  ReplacingReport report;
  report.folder = Main::FolderName(account_.request.OutPath);
  notInRun_.clear();
  unreadable_.clear();
  for (const auto& [fileName, securities] : SecuritiesByFile()) {
    try {
      const Count notInRun = NotInRun(fileName, securities);
      notInRun_[fileName] = notInRun;
      if (notInRun == 0)
        continue;
      report.records += notInRun;
      report.files.push_back({fileName, notInRun});
    } catch (...) {
      unreadable_.insert_or_assign(fileName, HandledError());
    }
  }
  return report;
}

Count SecurityWriter::NotInRun(const std::string& fileName, const std::vector<Count>& securities) {
  const std::string path = Main::PathIn(account_.request.OutPath, fileName);
  // The input itself is never written, so nothing in it is replaced.
  if (!FileExistsOrRaise(path) || files_.HoldsOpen(path))
    return 0;
  HeldRecords records(path);
  for (const Count i : securities)
    for (Count k = 1; k <= store_.Securities(i).Qty; ++k)
      records.Meet(store_.Transactions(store_.SecTrans(i, k)));
  return records.Unmet();
}

void SecurityWriter::Foresee(bool leaveOutAlreadyThere) {
  leaveOut_ = leaveOutAlreadyThere;
  for (const auto& [fileName, securities] : SecuritiesByFile()) {
    ForeseenFile file{fileName};
    const bool exists = Main::FileExists(Main::PathIn(account_.request.OutPath, fileName));
    file.change = !exists                       ? ForeseenFile::Change::Created
                  : account_.request.Appending ? ForeseenFile::Change::Appended
                                               : ForeseenFile::Change::Replaced;
    for (const Count i : securities) {
      const Count qty = store_.Securities(i).Qty;
      file.records += qty;
      for (Count k = 1; k <= qty; ++k)
        file.leftOut += LeftOut(i, k) ? 1 : 0;
    }
    if (file.change == ForeseenFile::Change::Replaced && notInRun_.contains(fileName))
      file.notInRun = notInRun_.at(fileName);
    account_.foreseen.push_back(std::move(file));
  }
}

// Each file name the output stage will write, in the order of its first
// security, with the securities it gathers.
std::vector<std::pair<std::string, std::vector<Count>>> SecurityWriter::SecuritiesByFile() const {
  std::vector<std::pair<std::string, std::vector<Count>>> files;
  std::unordered_map<std::string, std::size_t> at;
  for (Count i = 1; i <= store_.SecPayCount; ++i) {
    std::string fileName = FileNameOf(store_.Securities(i).Name);
    if (fileName.empty())
      continue;
    const auto [entry, added] = at.try_emplace(fileName, files.size());
    if (added)
      files.emplace_back(std::move(fileName), std::vector<Count>{});
    files[entry->second].second.push_back(i);
  }
  return files;
}

bool SecurityWriter::LeftOut(Count Idx, Count k) const {
  if (!leaveOut_ || static_cast<std::size_t>(Idx) > alreadyThere_.size())
    return false;
  const std::vector<bool>& there = alreadyThere_[static_cast<std::size_t>(Idx - 1)];
  return static_cast<std::size_t>(k) <= there.size() && there[static_cast<std::size_t>(k - 1)];
}

void SecurityWriter::WriteOutput(bool leaveOutAlreadyThere) {
  leaveOut_ = leaveOutAlreadyThere;
  logFailed_ = false;
  written_.clear();
  filesWritten_ = 0;
  heldBack_.reset();
  files_.RemoveStrayReplacements(account_.request.OutPath);
  journal_.Start(account_.request.OutPath, {account_.request.InputPath, log_.HeaderTime()});
  const Count count = store_.SecPayCount;
  try {
    // Every security is in the account with its file's name, those the
    // stage never reaches too, so that they can be named.
    account_.files.resize(static_cast<std::size_t>(count));
    for (Count i = 1; i <= count; ++i) {
      SecurityFileAccount& file = account_.files[static_cast<std::size_t>(i - 1)];
      file.number = i;
      file.fileName = FileNameOf(store_.Securities(i).Name);
    }
    for (Count i = 1; i <= count; ++i) {
      SecPayRec& security = store_.Securities(i);
      Main::AlphaNumOnly(security.Name);
      const std::string fileName = Main::SecurityFileName(security.Name);
      const SecurityFileAccount& file = account_.files[static_cast<std::size_t>(i - 1)];
      host_.FileNamed(i, fileName);
      if (!WriteQIF(i, fileName)) {
        host_.FileSettled(file);
        WriteLogLine(ProcessLog::WriteFailureLine(security.Name));
        continue;
      }
      host_.FileSettled(file);
      WriteLogLine(ProcessLog::ResultsRow(i, security.Name, fileName, security.Qty));
      if (file.leftOut > 0)
        WriteLogLine(ProcessLog::LeftOutLine(file.leftOut, fileName));
    }
  } catch (...) {
    journal_.Finish();
    ShowHeldBack();
    ReportStageError();
    SettleTheRest();
    return;
  }
  journal_.Finish();
  ShowHeldBack();
}

void SecurityWriter::WriteLogLine(const std::string& line) {
  try {
    log_.WriteLine(line);
  } catch (...) {
    logFailed_ = true;
    throw;
  }
}

// A security whose file was settled has its name; those after the one the
// stage ended at were never reached.
void SecurityWriter::SettleTheRest() {
  for (const SecurityFileAccount& file : account_.files)
    if (file.outcome == FileOutcome::NotReached)
      host_.FileSettled(file);
}

void SecurityWriter::ReportStageError() {
  MessageReport report = ReportOf(RunStage::OutputStage, HandledError(), account_.request);
  // The log itself failed: its rows may not say how far the stage got.
  if (logFailed_) {
    report.file = FileRole::Log;
    report.path = store_.LogFileName;
  }
  ShowAndKeep(host_, account_, report);
  if (LogsItsMessage(report.stage))
    log_.WriteLine(report.text);
}

bool SecurityWriter::WriteQIF(Count Idx, const std::string& FileName) {
  SecurityFileAccount& file = account_.files[static_cast<std::size_t>(Idx - 1)];
  file.fileName = FileName;
  file.path = Main::PathIn(account_.request.OutPath, FileName);
  try {
    host_.CounterChanged(Panel::Sorted, filesWritten_ + 1);
    if (const auto unreadable = unreadable_.find(FileName); unreadable != unreadable_.end())
      throw unreadable->second;
    // A name an earlier security of this run has written gathers the later
    // security's records after the earlier's, instead of replacing them.
    const bool gathering = written_.contains(FileName);
    const bool append = account_.request.Appending || gathering;
    // Only a file that is there already is appended to: a missing one is
    // written as new, so that it only ever appears complete, header and all.
    const bool existed = append && FileExistsOrRaise(file.path);
    files_.Open(kFileNumber, file.path, existed ? OpenMode::Append : OpenMode::Output,
                &journal_);
    if (!existed)
      files_.WriteLine(kFileNumber, "!Type:Invst");
    const SecPayRec& security = store_.Securities(Idx);
    Count leftOut = 0;
    for (Count k = 1; k <= security.Qty; ++k) {
      if (LeftOut(Idx, k))
        ++leftOut;
      else
        WriteRecord(store_.SecTrans(Idx, k));
    }
    files_.Close(kFileNumber);
    file.leftOut = leftOut;
    written_.insert(FileName);
    if (existed && leftOut == security.Qty) {
      file.outcome = FileOutcome::AlreadyHeld;
      host_.CounterChanged(Panel::Sorted, filesWritten_);
      return true;
    }
    ++filesWritten_;
    file.outcome = gathering ? FileOutcome::Gathered
                   : existed ? FileOutcome::Appended
                             : FileOutcome::WrittenAnew;
    return true;
  } catch (...) {
    const RunError error = HandledError();
    // Before the message: while it waits for the user, the program may be
    // ended, and the file must be as it was by then.
    files_.Abandon(kFileNumber);
    host_.CounterChanged(Panel::Sorted, filesWritten_);
    MessageReport report = ReportOf(RunStage::SecurityFile, error, account_.request);
    report.file = FileRole::SecurityFile;
    report.path = file.path;
    ReportFailure(file, std::move(report));
    return false;
  }
}

// A cause of the folder or its disk is told once, by the first security it
// keeps from being written, with the number of the others; any other cause
// is told for each security it meets.
void SecurityWriter::ReportFailure(SecurityFileAccount& file, MessageReport report) {
  file.outcome = FileOutcome::NotWritten;
  file.failure = report;
  if (heldBack_ && SameCause(*heldBack_, report)) {
    ++heldBack_->further;
    return;
  }
  ShowHeldBack();
  if (FolderWide(report)) {
    heldBack_ = std::move(report);
    return;
  }
  ShowAndKeep(host_, account_, report);
}

void SecurityWriter::ShowHeldBack() {
  if (!heldBack_)
    return;
  const MessageReport report = std::move(*heldBack_);
  heldBack_.reset();
  ShowAndKeep(host_, account_, report);
}

void SecurityWriter::WriteRecord(Count transactionNumber) {
  ForEachRecordLine(store_.Transactions(transactionNumber), line_,
                    [this](std::string_view line) { files_.WriteLine(kFileNumber, line); });
  files_.EndRecord(kFileNumber);
}

} // namespace corvane
