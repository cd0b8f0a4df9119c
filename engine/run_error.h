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

/// The error value that engine routines raise and error handlers show.
class RunError : public std::runtime_error {
public:
  /// `hit` names the ceiling behind an overflow or out-of-range error.
  explicit RunError(ErrorKind kind, CeilingHit hit = {});

  ErrorKind Kind() const { return kind_; }
  const CeilingHit& Hit() const { return hit_; }
  int Number() const;
  std::string Description() const;

  /// "Error " + number + " " + description: the common start of every
  /// error message; each handler adds its own ending.
  std::string MessageStart() const;

private:
  ErrorKind kind_;
  CeilingHit hit_;
};

/// Inside a catch block: the error being handled, as a RunError. Memory
/// running out is one too; any other exception goes on to the caller.
RunError HandledError();

} // namespace corvane
