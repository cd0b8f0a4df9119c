#include "security_writer.h"

#include "file_naming.h"
#include "file_table.h"
#include "host.h"
#include "paths.h"
#include "process_log.h"
#include "run_account.h"
#include "run_error.h"
#include "store.h"

namespace corvane {
namespace {

// A cause that is the output folder's or its disk's, not one file's: every
// security after the first that meets it fails for the same reason.
bool FolderWide(const MessageReport& report) {
  return report.cause.subject == Cause::Subject::Folder;
}

bool SameCause(const MessageReport& one, const MessageReport& other) {
  return one.kind == other.kind && one.cause.error == other.cause.error &&
         one.cause.subject == other.cause.subject && one.cause.path == other.cause.path;
}

} // namespace

SecurityWriter::SecurityWriter(Host& host, Store& store, FileTable& files, ProcessLog& log,
                               RunAccount& account)
    : host_(host), store_(store), files_(files), log_(log), account_(account) {}

void SecurityWriter::WriteOutput() {
  written_.clear();
  filesWritten_ = 0;
  heldBack_.reset();
  files_.RemoveStrayReplacements(store_.OutPath);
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
      if (WriteQIF(i, fileName))
        log_.WriteLine(ProcessLog::ResultsRow(i, security.Name, fileName, security.Qty));
      else
        log_.WriteLine(ProcessLog::WriteFailureLine(security.Name));
    }
  } catch (...) {
    ShowHeldBack();
    ReportStageError();
    return;
  }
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
    files_.Open(kFileNumber, file.path, existed ? OpenMode::Append : OpenMode::Output);
    if (!existed)
      files_.WriteLine(kFileNumber, "!Type:Invst");
    const SecPayRec& security = store_.Securities(Idx);
    for (Count k = 1; k <= security.Qty; ++k)
      WriteRecord(store_.SecTrans(Idx, k));
    files_.Close(kFileNumber);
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
  const TransRec& transaction = store_.Transactions(transactionNumber);
  for (const QifField& entry : kQifFields) {
    const std::string_view value = transaction.Get(entry.field);
    if (value.empty())
      continue;
    line_.assign(1, entry.code);
    line_.append(value);
    files_.WriteLine(kFileNumber, line_);
  }
  files_.WriteLine(kFileNumber, "^");
  files_.EndRecord(kFileNumber);
}

} // namespace corvane
