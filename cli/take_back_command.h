#pragma once

#include <string>

namespace corvane::cli {

/// `--undo`: takes back the last run into `folder`, naming on standard
/// error each file left alone, and what it did: on a terminal as a run's
/// last line, elsewhere only when not everything went back. Gives the exit status: 0 taken back, 1 some
/// files left alone or the folder held by a run, 2 nothing to take back.
int TakeBackCommand(const std::string& folder, bool terminal);

} // namespace corvane::cli
