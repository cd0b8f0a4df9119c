#pragma once

#include "file_table.h"
#include "message_report.h"
#include "process_log.h"
#include "qif_reader.h"
#include "run_limits.h"
#include "security_writer.h"
#include "store.h"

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

  /// The Run/Stop button was clicked: starts a run, or, while one reads,
  /// asks it to stop. A click that arrives while a run is going on and the
  /// button does not read "Stop" is ignored: runs never nest.
  void RunClicked();

  /// Opens the input and the log, and sets OutPath and LogFileName. On
  /// failure the user has been told and no file of the run is open.
  bool OpenFiles();

  /// Closes every file of the run, for a program that ends in the middle of
  /// one: the log and the input keep what was written to them so far, and
  /// an unfinished security file is abandoned, keeping what it held before.
  void CloseAllFiles();

  Store& store() { return store_; }
  /// The run's files, as they stand.
  const FileTable& files() const { return files_; }
  bool running() const { return running_; }

private:
  /// The run's steps; true when it read its whole input and found no
  /// investment transaction.
  bool Run();
  void ReportRunError(const RunError& error);
  NothingFoundReport NothingFound() const;

  Host& host_;
  Store store_;
  FileTable files_;
  ProcessLog log_;
  QifReader reader_;
  SecurityWriter writer_;
  bool running_ = false;
  /// Whether the run in progress got its input and its log open.
  bool openedFiles_ = false;
};

} // namespace corvane
