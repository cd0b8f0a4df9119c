#pragma once

namespace corvane::cli {

/// Makes Ctrl-C the Stop button: the first SIGINT is only noted, for the
/// run to pick up at its next event pump; a second one ends the program at
/// once with status 130.
void InstallInterruptHandler();

/// Whether Ctrl-C was pressed since the program started.
bool InterruptRequested();

} // namespace corvane::cli
