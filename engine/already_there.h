#pragma once

#include "run_limits.h"

#include <string>
#include <vector>

namespace corvane {

/// One security file that already holds some of the records a run would
/// append to it.
struct FileAlreadyHolding {
  std::string fileName;
  Count there = 0; ///< the run's records for it that it already holds
  Count ofRun = 0; ///< all the run's records for it
};

/// What a run that appends found in its security files before it wrote any
/// of them: the records it would append that are already there.
struct AlreadyThereReport {
  /// The run's records already in their files, over all files.
  Count records = 0;
  /// The files that hold some, in the order of their securities.
  std::vector<FileAlreadyHolding> files;
};

/// What to do with records that are already in their files.
enum class AlreadyThereAnswer {
  LeaveOut,  ///< append only the records that are not there yet
  AppendAll, ///< append every record, as a run always did
  EndRun,    ///< write no security file
};

} // namespace corvane
