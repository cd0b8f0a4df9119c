#pragma once

#include "file_table.h"
#include "folder_lock.h"
#include "message_report.h"
#include "process_log.h"
#include "progress_display.h"
#include "qif_reader.h"
#include "run_account.h"
#include "run_limits.h"
#include "run_request.h"
#include "security_writer.h"
#include "store.h"

#include <optional>

namespace corvane {

class Host;

/// The sorting engine: drives a run from the click on Run to its last log
/// line, and owns the store between runs. The window, the command-line
/// companion and the tests each own one and reach it through their Host.
class Engine {
public:
  static constexpr int kInputFile = QifReader::kFileNumber;
  static constexpr int kLogFile = ProcessLog::kFileNumber;

  /// The window runs within the described limits; the companion can lift
  /// them.
  explicit Engine(Host& host, Limits limits = kDescribedLimits);

  /// The Run/Stop button was clicked. While it offers Run, the run that
  /// `request` asks for starts, and its account is returned when it has
  /// ended. While it offers Stop (a click that arrives through the event
  /// pump of a running run), the run is asked to stop, `request` is not
  /// looked at, and nothing is returned; so is nothing for a click that
  /// arrives while a run is going on after its stop: runs never nest.
  std::optional<RunAccount> RunClicked(const RunRequest& request);

  /// Closes every file of the run, for a program that ends in the middle of
  /// one: the log and the input keep what was written to them so far, and
  /// an unfinished security file is abandoned, keeping what it held before.
  void CloseAllFiles();

  Store& store() { return store_; }
  /// The run's files, as they stand.
  const FileTable& files() const { return files_; }
  bool running() const { return running_; }

private:
  void Run();
  void ResetStorage();
  bool OpenFiles();
  bool LockOutputFolder();
  AlreadyThereAnswer AskAboutRecordsAlreadyThere();
  ReplacingAnswer AskAboutReplacing();
  void WriteOrForesee();
  void ShowRunButton(RunButton button);
  void ReportRunError(const RunError& error);
  void TakeCounts();
  Count TransactionsWithoutSecurity();
  NothingFoundReport NothingFound() const;

  Host& host_;
  Store store_;
  FileTable files_;
  RunAccount account_;
  ProcessLog log_;
  QifReader reader_;
  SecurityWriter writer_;
  FolderLock lock_;
  RunButton button_ = RunButton::Run;
  bool running_ = false;
};

} // namespace corvane
