#pragma once

#include "run_error.h"

#include <string>
#include <sys/stat.h>

namespace corvane {

/// What a system error number means to the program. Each number is read
/// once, here; the run's error kinds and the plain words both go by this.
enum class SystemMeaning {
  Missing,      ///< ENOENT
  NotAFolder,   ///< ENOTDIR: a folder on the way is a file
  IsAFolder,    ///< EISDIR
  Unreachable,  ///< ELOOP: links that lead round in a circle
  NameTooLong,  ///< ENAMETOOLONG
  NotPermitted, ///< EACCES, EPERM, EROFS, ETXTBSY
  NoRoom,       ///< ENOSPC, EDQUOT, EFBIG: a full disk, quota or size limit
  Other,
};

SystemMeaning MeaningOf(int error);

/// The run error that the system's error number `error`, met by a call on
/// `path`, stands for, with its cause found at once, while the file system
/// is as the call met it. A missing file is "File not found" where its
/// folder is there, and "Path not found" where a folder on the way is
/// missing or is no folder (the cause then names that folder); a file that
/// cannot be created because its folder takes no new names names the
/// folder; a full disk, a used-up quota and a file grown to the process's
/// size limit are all "Disk full", and concern the file's folder.
RunError SystemError(int error, const std::string& path);

/// Raises SystemError(error, path).
[[noreturn]] void RaiseSystemError(int error, const std::string& path);

/// Raises the run error of a failure to create a new name in the folder of
/// `path` (where a file is written anew beside the one it replaces): one
/// that the folder refuses concerns the folder, whether `path` exists or
/// not.
[[noreturn]] void RaiseCreationError(int error, const std::string& path);

/// Whether an ordinary file is at `path`, after following links. Only the
/// system's "no such file" or "not a folder" on the way, or something other
/// than an ordinary file standing there, means it is not; where the system
/// cannot tell, raises the run error of what it met, so that a file that
/// may well be there is never taken for missing and written anew.
bool FileExistsOrRaise(const std::string& path);

/// Everything `fd`, opened on `path`, has left to read (room made for
/// `expected` bytes), and `fd` closed. Raises the run error of a failing
/// read, with `fd` closed too.
std::string ReadToEndAndClose(int fd, const std::string& path, std::size_t expected = 0);

/// Opens `path` with the `open` flags `flags` (a file it creates gets the
/// permissions the umask leaves) and gives its descriptor, and in `info`
/// what the file is. A folder is not found, for reading as for writing.
/// Raises the run error for any failure, leaving nothing open.
int OpenOrRaise(const std::string& path, int flags, struct stat& info);

} // namespace corvane
