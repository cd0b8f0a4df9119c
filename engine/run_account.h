#pragma once

#include "already_there.h"
#include "message_report.h"
#include "records_replaced.h"
#include "run_limits.h"
#include "run_request.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane {

class Host;

/// What became of one security's file.
enum class FileOutcome {
  WrittenAnew, ///< written whole, replacing what the file held
  Appended,    ///< its records added after the file's existing content
  Gathered,    ///< added to a file an earlier security of this run wrote
  /// Appending, every one of its records was already in the file, which the
  /// run left as it was.
  AlreadyHeld,
  /// A failure kept it from being written; the file is as before, unless
  /// the failure says it could not be cut back.
  NotWritten,
  NotReached,  ///< the output stage ended before it
};

/// One security of the output stage, in the order of the securities.
struct SecurityFileAccount {
  Count number = 0; ///< the security's number, from 1
  std::string fileName;
  std::string path;
  FileOutcome outcome = FileOutcome::NotReached;
  /// Why it was not written; the message may not have been shown, when an
  /// earlier security's said that the same cause kept this one too.
  std::optional<MessageReport> failure;
  /// Records already in the file that this run left out of it.
  Count leftOut = 0;

  bool Written() const;
  /// Not written, or not reached: what the run meant to write is not there.
  bool Failed() const;
};

/// How the reading ended.
enum class ReadingEnd {
  NotRead,  ///< the run ended before it read: its files did not open
  ToTheEnd, ///< every line was read
  Stopped,  ///< a click on Stop ended it
  Failed,   ///< an error ended it, and its message was shown
};

/// What one run did, as the engine knows it: the hosts say what a run did
/// from this alone.
struct RunAccount {
  /// The input and the log opened.
  bool opened = false;
  ReadingEnd reading = ReadingEnd::NotRead;

  /// What the click on Run asked for.
  RunRequest request;

  Count lines = 0;
  Count transactions = 0;
  Count securities = 0;

  /// Every message the run showed, in order.
  std::vector<MessageReport> messages;
  /// The output stage's securities; empty when it did not run.
  std::vector<SecurityFileAccount> files;
  /// Set when the whole input was read and held no investment transaction.
  std::optional<NothingFoundReport> nothingFound;
  /// Set when the whole input was read and it ended inside an investment
  /// transaction, before its "^" line.
  std::optional<CutShortReport> cutShort;
  /// Investment transactions that name no security (no Y line: cash moved
  /// in or out, interest), so that no security file holds them.
  Count withoutSecurity = 0;
  /// What was done about records already in their files: append them all
  /// unless the run appended, found some, and was told otherwise.
  AlreadyThereAnswer answer = AlreadyThereAnswer::AppendAll;
  /// What was done about security files holding records that the run,
  /// writing anew, would not write again: replace them unless the run
  /// found some and was told otherwise.
  ReplacingAnswer replacing = ReplacingAnswer::Replace;
  /// A dry run's foresight: what it would do to each security file, in the
  /// order of their first securities.
  std::vector<ForeseenFile> foreseen;

  /// Securities whose records reached their file, changing it.
  Count FilesWritten() const;
  /// Securities whose every record was already in their file.
  Count FilesAlreadyHeld() const;
  /// Records left out because they were already in their files.
  Count RecordsLeftOut() const;
};

/// Keeps `report` in the run's account, then shows it.
void ShowAndKeep(Host& host, RunAccount& account, const MessageReport& report);

} // namespace corvane
