#pragma once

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

/// The error value that engine routines raise and error handlers show.
class RunError : public std::runtime_error {
public:
  explicit RunError(ErrorKind kind);

  ErrorKind Kind() const { return kind_; }
  int Number() const;
  std::string Description() const;

  /// "Error " + number + " " + description: the common start of every
  /// error message; each handler adds its own ending.
  std::string MessageStart() const;

private:
  ErrorKind kind_;
};

} // namespace corvane
