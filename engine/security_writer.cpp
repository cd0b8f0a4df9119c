#include "security_writer.h"

#include "file_naming.h"
#include "file_table.h"
#include "host.h"
#include "message_report.h"
#include "paths.h"
#include "process_log.h"
#include "run_error.h"
#include "store.h"
#include "version.h"

namespace corvane {

SecurityWriter::SecurityWriter(Host& host, Store& store, FileTable& files,
                               ProcessLog& log)
    : host_(host), store_(store), files_(files), log_(log) {}

void SecurityWriter::WriteOutput() {
  written_.clear();
  files_.RemoveStrayReplacements(store_.OutPath);
  try {
    const Count count = store_.SecPayCount;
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
    const RunError error = HandledError();
    MessageReport report = ReportOf(error, RunStage::OutputStage, store_);
    // Unlike the other handlers' texts, this one has no blank before "in".
    report.text = error.MessageStart() + "in WriteOutput.";
    report.icon = MessageIcon::Critical;
    report.title = "KX Corvane WriteOutput";
    report.file = FileRole::OutputFolder;
    report.path = report.outputFolder;
    host_.ShowMessage(report);
    log_.WriteLine(report.text);
  }
}

bool SecurityWriter::WriteQIF(Count Idx, const std::string& FileName) {
  try {
    host_.SetPanelText("Sorted", "QIF files: " + std::to_string(Idx));
    const std::string path = store_.OutPath + FileName;
    // A name an earlier security of this run has written gathers the later
    // security's records after the earlier's, instead of replacing them.
    const bool append = store_.Appending || written_.contains(FileName);
    // Only a file that is there already is appended to: a missing one is
    // written as new, so that it only ever appears complete, header and all.
    const bool existed = append && Main::FileExists(path);
    files_.Open(kFileNumber, path, existed ? OpenMode::Append : OpenMode::Output);
    if (!existed)
      files_.WriteLine(kFileNumber, "!Type:Invst");
    const SecPayRec& security = store_.Securities(Idx);
    for (Count k = 1; k <= security.Qty; ++k)
      WriteRecord(store_.SecTrans(Idx, k));
    files_.Close(kFileNumber);
    written_.insert(FileName);
    return true;
  } catch (...) {
    const RunError error = HandledError();
    // Before the message: while it waits for the user, the program may be
    // ended, and the file must be as it was by then.
    files_.Abandon(kFileNumber);
    MessageReport report = ReportOf(error, RunStage::SecurityFile, store_);
    report.text = error.MessageStart() + "\r\nin WriteQIF module.";
    report.title = kAppTitle;
    report.file = FileRole::SecurityFile;
    report.path = store_.OutPath + FileName;
    host_.ShowMessage(report);
    return false;
  }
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
