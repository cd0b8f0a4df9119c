#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvane {

/// The kinds of failure a run can meet. Each kind always carries the same
/// number and description, so a message or log line names it the same way
/// every time.
enum class ErrorKind {
  InvalidArgument,
  Overflow,
  OutOfRange,
  OutOfMemory,
  FileNotFound,
  FileAlreadyOpen,
  DiskFull,
  AccessDenied,
  PathNotFound,
  InputOutput,
  LineTooLong,
  FolderInUse,
  Unexpected,
};

/// The ceilings a run can meet: its counters and tables, and the length of
/// one input line.
enum class Ceiling {
  None,
  Lines,
  Transactions,
  Securities,
  FilingsPerSecurity,
  LineLength,
};

/// A ceiling that stopped a run, and the most it allows.
struct CeilingHit {
  Ceiling ceiling = Ceiling::None;
  std::int64_t most = 0;
};

/// What a failure of the system concerns, found by the call that failed:
/// the system's own error number and the file or folder it is about, so
/// that whoever tells the user about it never has to look at the disk again.
struct Cause {
  enum class Subject {
    None,   ///< not a failure of the file system (a limit, memory)
    File,   ///< the file the call named
    Folder, ///< a folder: the file's own, or one above it
  };
  int error = 0; ///< errno; 0 where the program itself refused
  Subject subject = Subject::None;
  /// The file or folder it concerns.
  std::string path;
  /// For a file that is already open: the run's number of it (1 the input,
  /// 2 the log, 3 a security file); 0 otherwise.
  int heldBy = 0;
  /// For a folder another run is writing into: that run's process and its
  /// program's name, where the system tells them; 0 and "" otherwise.
  int process = 0;
  std::string program = {};
  /// For a file appended to that could not be cut back after the failure:
  /// its length before this opening wrote to it, after which it may now end
  /// in part of a record or line; -1 where nothing is left uncut.
  std::int64_t lengthBefore = -1;

  bool operator==(const Cause&) const = default;
};

/// The error value that engine routines raise and error handlers show.
class RunError : public std::runtime_error {
public:
  /// `hit` names the ceiling behind an overflow or out-of-range error.
  explicit RunError(ErrorKind kind, CeilingHit hit = {});
  RunError(ErrorKind kind, Cause cause);

  ErrorKind Kind() const { return kind_; }
  const CeilingHit& Hit() const { return hit_; }
  const Cause& Why() const { return cause_; }
  /// Adds the number of the run's file that holds the failing file open.
  void SetHeldBy(int number) { cause_.heldBy = number; }
  /// Adds that the file could not be cut back to `length`, its length
  /// before this opening wrote to it.
  void SetLengthBefore(std::int64_t length) { cause_.lengthBefore = length; }
  int Number() const;
  std::string Description() const;

  /// "Error " + number + " " + description: the common start of every
  /// error message; each handler adds its own ending.
  std::string MessageStart() const;

private:
  ErrorKind kind_;
  CeilingHit hit_;
  Cause cause_;
};

/// Inside a catch block: the error being handled, as a RunError. Memory
/// running out is one too, and so is anything else thrown: a run ends in a
/// failure it reports, never in the program's end.
RunError HandledError();

} // namespace corvane
