#pragma once

#include "run_limits.h"

#include <string>
#include <vector>

namespace corvane {

/// One security file that a run writing anew would replace while it holds
/// records the run does not write.
struct FileReplacing {
  std::string fileName;
  Count notInRun = 0; ///< records it holds that the run would not write
};

/// What a run that writes anew found in its security files before it
/// wrote any of them: the records it would replace without writing them
/// again, as an appending run recognises records already there.
struct ReplacingReport {
  /// Named as the words name it: without a trailing "/".
  std::string folder;
  /// Over all files.
  Count records = 0;
  /// The files that hold some, in the order of their securities.
  std::vector<FileReplacing> files;
};

/// What to do about security files holding records a run writing anew
/// would not write again.
enum class ReplacingAnswer {
  AppendInstead, ///< append to them, as with Append ticked
  Replace,       ///< write them anew, as the run was asked to
  EndRun,        ///< write no security file
};

/// What a run would do to one security file, foreseen without writing it.
struct ForeseenFile {
  enum class Change { Created, Replaced, Appended };
  std::string fileName;
  Change change = Change::Created;
  /// The run's records for it.
  Count records = 0;
  /// Replaced: the records it holds that the run would not write.
  Count notInRun = 0;
  /// Appended: the records already there that the run would leave out.
  Count leftOut = 0;
};

} // namespace corvane
