#pragma once

#include "folder_lock.h"
#include "run_error.h"
#include "run_limits.h"
#include "take_back_journal.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane {

/// What taking back the last run does, or did, to one file it touched.
enum class FileFate {
  Restored,     ///< back to its content before the run
  Removed,      ///< the run created it; it is gone again
  AsBefore,     ///< already as before the run: never changed, or taken back earlier
  ChangedSince, ///< changed after the run: left alone
  NotRestored,  ///< taking it back failed; see its cause
};

/// One file of the run being taken back.
struct TakenBackFile {
  std::string path;
  /// What the run did to it first.
  JournalEntry::Change change = JournalEntry::Change::Created;
  FileFate fate = FileFate::AsBefore;
  /// NotRestored: why.
  std::optional<RunError> failure = {};
};

/// What taking back the last run into a folder did, or would do.
struct TakeBackAccount {
  enum class Outcome {
    Done,              ///< every file went through (see each one's fate)
    NothingToTakeBack, ///< no run into the folder kept its way back, or it was taken back
    FolderInUse,       ///< a run holds the folder
    Failed,            ///< the journal could not be read; see failure
  };
  Outcome outcome = Outcome::NothingToTakeBack;
  /// Named as the words name it: without a trailing "/".
  std::string folder;
  JournaledRun run;
  /// In the order the run first touched them.
  std::vector<TakenBackFile> files;
  /// FolderInUse: who holds it.
  LockHolder holder;
  /// Failed: why; Done: a log line that could not be written.
  std::optional<RunError> failure = {};

  /// Files back as before the run: restored, removed, or as before already.
  Count Back() const;
  Count CountOf(FileFate fate) const;
};

/// Whether `folder` has a run to take back, as far as can be told without
/// looking at its files: also when what takes it back cannot be read, so
/// that trying says why.
bool CanTakeBack(const std::string& folder);

/// What taking back the last run into `folder` would do now, changing
/// nothing.
TakeBackAccount ForeseeTakeBack(const std::string& folder);

/// Takes back the last run into `folder`, holding the folder as a run
/// does: each file still as the run left it goes back, whole, to how it
/// was before; a file changed since is left alone. A line in the run's log
/// says so; then the journal goes, so the run cannot be taken back twice.
/// A take-back that is killed leaves each file as before or after, and is
/// finished by taking back again. `now` dates the log's line.
TakeBackAccount TakeBackLastRun(const std::string& folder, const ClockReading& now);

} // namespace corvane
