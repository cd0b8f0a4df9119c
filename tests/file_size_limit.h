#pragma once

#include <csignal>
#include <sys/resource.h>

namespace corvane::testing {

/// While it lasts, a write of this process, or of a process it starts, that
/// would take a file past `bytes` fails as on a full disk: what fits is
/// written, the rest fails with EFBIG (the signal the system would send
/// instead is ignored). Needs no privilege, unlike a small mounted disk.
/// The limit and the signal's handling are restored when it goes.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  struct rlimit previous_ {};
  struct sigaction previousAction_ {};
};

} // namespace corvane::testing
