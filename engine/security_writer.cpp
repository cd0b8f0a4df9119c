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
  for (const auto& [fileName, securities] : SecuritiesByFile()) {
    const std::string path = store_.OutPath + fileName;
    if (!Main::FileExists(path))
      continue;
    HeldRecords records(path);
    FileAlreadyHolding file{fileName, 0, 0};
    for (const Count i : securities) {
      const Count qty = store_.Securities(i).Qty;
      std::vector<bool>& there = alreadyThere_[static_cast<std::size_t>(i - 1)];
      there.resize(static_cast<std::size_t>(qty));
      for (Count k = 1; k <= qty; ++k) {
        there[static_cast<std::size_t>(k - 1)] = records.Meet(RecordText(store_.SecTrans(i, k)));
        file.there += there[static_cast<std::size_t>(k - 1)] ? 1 : 0;
      }
      file.ofRun += qty;
    }
    if (file.there == 0)
      continue;
    report.records += file.there;
    report.files.push_back(std::move(file));
  }
  return report;
}

// As FindRecordsAlreadyThere, one file at a time: what each file holds
// that none of the run's records for it matches.
ReplacingReport SecurityWriter::FindRecordsReplaced() {
  ReplacingReport report;
  report.folder = Main::FolderName(store_.OutPath);
  notInRun_.clear();
  for (const auto& [fileName, securities] : SecuritiesByFile()) {
    const std::string path = store_.OutPath + fileName;
    // The input itself is never written, so nothing in it is replaced.
    if (!Main::FileExists(path) || files_.HoldsOpen(path))
      continue;
    HeldRecords records(path);
    for (const Count i : securities)
      for (Count k = 1; k <= store_.Securities(i).Qty; ++k)
        records.Meet(RecordText(store_.SecTrans(i, k)));
    const Count notInRun = records.Unmet();
    notInRun_[fileName] = notInRun;
    if (notInRun == 0)
      continue;
    report.records += notInRun;
    report.files.push_back({fileName, notInRun});
  }
  return report;
}

void SecurityWriter::Foresee(bool leaveOutAlreadyThere) {
  leaveOut_ = leaveOutAlreadyThere;
  for (const auto& [fileName, securities] : SecuritiesByFile()) {
    ForeseenFile file{fileName};
    const bool exists = Main::FileExists(store_.OutPath + fileName);
    file.change = !exists             ? ForeseenFile::Change::Created
                  : store_.Appending ? ForeseenFile::Change::Appended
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

const std::string& SecurityWriter::RecordText(Count transactionNumber) {
  record_.clear();
  ForEachRecordLine(store_.Transactions(transactionNumber), line_, [this](std::string_view line) {
    record_.append(line);
    record_.append("\r\n");
  });
  return record_;
}

bool SecurityWriter::LeftOut(Count Idx, Count k) const {
  if (!leaveOut_ || static_cast<std::size_t>(Idx) > alreadyThere_.size())
    return false;
  const std::vector<bool>& there = alreadyThere_[static_cast<std::size_t>(Idx - 1)];
  return static_cast<std::size_t>(k) <= there.size() && there[static_cast<std::size_t>(k - 1)];
}

void SecurityWriter::WriteOutput(bool leaveOutAlreadyThere) {
  leaveOut_ = leaveOutAlreadyThere;
  written_.clear();
  filesWritten_ = 0;
  heldBack_.reset();
  files_.RemoveStrayReplacements(store_.OutPath);
  journal_.Start(store_.OutPath, {store_.InputPath, log_.HeaderTime()});
  const Count count = store_.SecPayCount;
  // Every security is in the account, those the stage never reaches too.
  account_.files.resize(static_cast<std::size_t>(count));
  for (Count i = 1; i <= count; ++i)
    account_.files[static_cast<std::size_t>(i - 1)].number = i;
  try {
    for (Count i = 1; i <= count; ++i) {
      SecPayRec& security = store_.Securities(i);
      Main::AlphaNumOnly(security.Name);
      const std::string fileName = Main::SecurityFileName(security.Name);
      host_.SetCell(static_cast<int>(i - 1), 1, fileName);
      if (!WriteQIF(i, fileName)) {
        log_.WriteLine(ProcessLog::WriteFailureLine(security.Name));
        continue;
      }
      log_.WriteLine(ProcessLog::ResultsRow(i, security.Name, fileName, security.Qty));
      const Count leftOut = account_.files[static_cast<std::size_t>(i - 1)].leftOut;
      if (leftOut > 0)
        log_.WriteLine(ProcessLog::LeftOutLine(leftOut, fileName));
    }
  } catch (...) {
    journal_.Finish();
    ShowHeldBack();
    ReportStageError();
    return;
  }
  journal_.Finish();
  ShowHeldBack();
}

void SecurityWriter::ReportStageError() {
  const MessageReport report = ReportOf(RunStage::OutputStage, HandledError(), store_);
  ShowAndKeep(host_, account_, report);
  if (LogsItsMessage(report.stage))
    log_.WriteLine(report.text);
}

bool SecurityWriter::WriteQIF(Count Idx, const std::string& FileName) {
  if (account_.files.size() < static_cast<std::size_t>(Idx))
    account_.files.resize(static_cast<std::size_t>(Idx));
  SecurityFileAccount& file = account_.files[static_cast<std::size_t>(Idx - 1)];
  file.number = Idx;
  file.fileName = FileName;
  file.path = store_.OutPath + FileName;
  try {
    host_.SetPanel(Panel::Sorted, filesWritten_ + 1);
    // A name an earlier security of this run has written gathers the later
    // security's records after the earlier's, instead of replacing them.
    const bool gathering = written_.contains(FileName);
    const bool append = store_.Appending || gathering;
    // Only a file that is there already is appended to: a missing one is
    // written as new, so that it only ever appears complete, header and all.
    const bool existed = append && Main::FileExists(file.path);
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
    host_.SetPanel(Panel::Sorted, filesWritten_);
    MessageReport report = ReportOf(RunStage::SecurityFile, error, store_);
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
