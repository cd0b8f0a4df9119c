#include "file_size_limit.h"

#include <stdexcept>

namespace corvane::testing {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0)
    throw std::runtime_error("cannot read the file size limit");
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previousAction_);
  // Only the soft limit: an ordinary user could not raise the hard one again.
  const struct rlimit limit {bytes, previous_.rlim_max};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
    ::sigaction(SIGXFSZ, &previousAction_, nullptr);
    throw std::runtime_error("cannot limit the file size");
  }
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &previous_);
  ::sigaction(SIGXFSZ, &previousAction_, nullptr);
}

} // namespace corvane::testing
