#pragma once

#include "run_error.h"

#include <string>
#include <sys/stat.h>

namespace corvane {

/// The kind of run error that the system's error number `error`, met on
/// `path`, stands for, told the way a user thinks of it: a missing file is
/// "File not found" where its folder is there and "Path not found" where it
/// is not; a full disk, a used-up quota and a file grown to the process's
/// size limit are all "Disk full".
ErrorKind KindOfSystemError(int error, const std::string& path);

/// Raises the run error that the system's `error`, met on `path`, stands
/// for.
[[noreturn]] void RaiseSystemError(int error, const std::string& path);

/// Opens `path` with the `open` flags `flags` (a file it creates gets the
/// permissions the umask leaves) and gives its descriptor, and in `info`
/// what the file is. A folder is not found, for reading as for writing.
/// Raises the run error for any failure, leaving nothing open.
int OpenOrRaise(const std::string& path, int flags, struct stat& info);

} // namespace corvane
