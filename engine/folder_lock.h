#pragma once

#include <string>
#include <sys/types.h>

namespace corvane {

/// The process that holds a folder's lock, as far as the system tells.
struct LockHolder {
  pid_t process = 0;   ///< 0 when it cannot be said
  std::string program; ///< its program's name; "" when it cannot be said
};

/// One run at a time per output folder: an advisory lock on the folder
/// itself, so that no lock file is ever left in the person's folder. The
/// lock ends with the process that holds it, so a killed run never keeps
/// the next one out.
class FolderLock {
public:
  enum class Outcome {
    Held,        ///< this lock now holds the folder
    Busy,        ///< another run holds it
    Unavailable, ///< no folder to lock, or no such locks on its file system
  };

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { Release(); }

  /// Takes the lock on `folder` if no other run holds it, without waiting.
  Outcome TryLock(const std::string& folder);
  /// Lets go of the folder; nothing when no folder is held.
  void Release();

  /// Who holds the lock on `folder`.
  static LockHolder HolderOf(const std::string& folder);

private:
  int fd_ = -1;
};

} // namespace corvane
