#pragma once

#include "already_there.h"
#include "message_report.h"
#include "records_replaced.h"
#include "run_error.h"
#include "run_limits.h"
#include "take_back_journal.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace corvane {

class FileTable;
class Host;
class ProcessLog;
class Store;
struct RunAccount;
struct SecurityFileAccount;

/// The output stage: one QIF file per security in the output folder,
/// written anew or appended to, and the log's results table. What became of
/// each security's file goes into the run's account.
class SecurityWriter {
public:
  static constexpr int kFileNumber = 3;

  SecurityWriter(Host& host, Store& store, FileTable& files, ProcessLog& log,
                 RunAccount& account);

  /// For a run that appends, before any file is written: which of the
  /// records the run would append each existing security file already
  /// holds. Remembered for WriteOutput.
  AlreadyThereReport FindRecordsAlreadyThere();

  /// For a run that writes anew, before any file is written: the records
  /// each existing security file holds that the run would not write again.
  /// Remembered for Foresee.
  ReplacingReport FindRecordsReplaced();

  /// Names each security's file and says, in the run's account, what
  /// WriteOutput would do to it, writing nothing.
  void Foresee(bool leaveOutAlreadyThere);

  /// Names and writes every security's file and logs a line for each,
  /// leaving out the records found already there when asked to. Reports its
  /// own failures. First removes what unfinished runs left in the output
  /// folder (see FileTable::RemoveStrayReplacements). Each file is
  /// journaled before it is touched, so that the run can be taken back.
  void WriteOutput(bool leaveOutAlreadyThere = false);

  /// Writes the transactions of security `Idx` to `FileName` in the output
  /// folder: all of them, or, after a failure it has reported, none (the
  /// file keeps what it held before) and false. A name this run has already
  /// written is appended to, as with Append ticked. Called by WriteOutput,
  /// which has given every security its place in the account.
  bool WriteQIF(Count Idx, const std::string& FileName);

private:
  void WriteRecord(Count transactionNumber);
  std::vector<std::pair<std::string, std::vector<Count>>> SecuritiesByFile() const;
  FileAlreadyHolding FindInFile(const std::string& fileName, const std::vector<Count>& securities);
  Count NotInRun(const std::string& fileName, const std::vector<Count>& securities);
  bool LeftOut(Count Idx, Count k) const;
  void ReportFailure(SecurityFileAccount& file, MessageReport report);
  void ShowHeldBack();
  void WriteLogLine(const std::string& line);
  void ReportStageError();
  void SettleTheRest();

  Host& host_;
  Store& store_;
  FileTable& files_;
  ProcessLog& log_;
  RunAccount& account_;
  std::string line_;
  /// For each security, for each of its records, whether its file already
  /// holds it; empty when nothing was found.
  std::vector<std::vector<bool>> alreadyThere_;
  /// For each file name a run writing anew would replace, the records it
  /// holds that the run would not write.
  std::unordered_map<std::string, Count> notInRun_;
  TakeBackJournal journal_;
  bool leaveOut_ = false;
  /// The files of an appending run that could not be looked at or read for
  /// the records they hold, and why: each fails its securities untouched.
  std::unordered_map<std::string, RunError> unreadable_;
  /// The file names this run's output stage has written so far.
  std::unordered_set<std::string> written_;
  /// Writing the log is what ended the output stage.
  bool logFailed_ = false;
  /// Securities whose records reached their file so far.
  Count filesWritten_ = 0;
  /// The message of a failure whose cause is the folder or its disk, held
  /// back while the securities after it meet the same cause: the user
  /// reads it once, with their number.
  std::optional<MessageReport> heldBack_;
};

} // namespace corvane
