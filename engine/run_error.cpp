/*
 * Gives each ErrorKind a fixed number and description from one table. RunError's constructors look
 * the kind up, so what() returns the description, and Number, Description and MessageStart read
 * the same row. HandledError turns whatever exception is being handled into a RunError.
 */
#include "run_error.h"

#include <array>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

namespace corvane {
namespace {

struct ErrorEntry {
  ErrorKind kind;
  int number;
  const char* description;
};

// Numbers are stable: users quote them when they report a failed run.
constexpr std::array<ErrorEntry, 13> kErrorTable = {{
    {ErrorKind::InvalidArgument, 5, "Invalid argument"},
    {ErrorKind::Overflow, 6, "Overflow"},
    {ErrorKind::OutOfMemory, 7, "Out of memory"},
    {ErrorKind::OutOfRange, 9, "Out of range"},
    {ErrorKind::FileNotFound, 53, "File not found"},
    {ErrorKind::FileAlreadyOpen, 55, "File already open"},
    {ErrorKind::DiskFull, 61, "Disk full"},
    {ErrorKind::AccessDenied, 70, "Access denied"},
    {ErrorKind::PathNotFound, 76, "Path not found"},
    {ErrorKind::InputOutput, 57, "Input/output error"},
    {ErrorKind::LineTooLong, 59, "Line too long"},
    {ErrorKind::FolderInUse, 75, "Folder in use"},
    {ErrorKind::Unexpected, 95, "Unexpected error"},
}};

// Every kind has its row: a kind without one is a programming error, which
// must not pass for one of the others.
const ErrorEntry& Lookup(ErrorKind kind) {
  for (const ErrorEntry& entry : kErrorTable)
    if (entry.kind == kind)
      return entry;
  // This is also reached from the constructors, so a RunError of such a kind is never built.
  throw std::logic_error("an error kind without a number and description");
}

} // namespace

RunError::RunError(ErrorKind kind, CeilingHit hit)
    : std::runtime_error(Lookup(kind).description), kind_(kind), hit_(hit) {}

RunError::RunError(ErrorKind kind, Cause cause)
    : std::runtime_error(Lookup(kind).description), kind_(kind), cause_(std::move(cause)) {}

int RunError::Number() const { return Lookup(kind_).number; }

std::string RunError::Description() const { return Lookup(kind_).description; }

std::string RunError::MessageStart() const {
  // Example: OutOfRange gives "Error 9 Out of range".
  return "Error " + std::to_string(Number()) + " " + Description();
}

RunError HandledError() {
  try {
    // Rethrows the exception in flight; outside a catch block this calls std::terminate.
    throw;
  } catch (const RunError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    // bad_alloc becomes OutOfMemory, and anything else below becomes Unexpected.
    return RunError(ErrorKind::OutOfMemory);
  } catch (...) {
    return RunError(ErrorKind::Unexpected);
  }
}

} // namespace corvane
