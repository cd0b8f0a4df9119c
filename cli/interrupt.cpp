#include "interrupt.h"

#include <csignal>
#include <unistd.h>

namespace corvane::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

// Only async-signal-safe work here: the run itself notices the flag.
void OnInterrupt(int) {
  if (interrupted != 0)
    ::_exit(130);
  interrupted = 1;
}

} // namespace

void InstallInterruptHandler() {
  struct sigaction previous {};
  ::sigaction(SIGINT, nullptr, &previous);
  // A shell starts background jobs with Ctrl-C ignored; they keep it so.
  if (previous.sa_handler == SIG_IGN)
    return;

  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &action, nullptr);
}

bool InterruptRequested() { return interrupted != 0; }

} // namespace corvane::cli
