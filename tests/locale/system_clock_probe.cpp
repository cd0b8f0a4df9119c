// Prints what the window's clock reads now, one text a line, in a process
// set up as the window's: a Qt application, which also loads the C library's
// locale from the environment.
//   kx_system_clock_probe

#include "system_clock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const corvane::ClockReading reading = corvane::locale::ReadSystemClock();
  std::printf("%s\n%s\n", reading.longDate.c_str(), reading.time.c_str());
  return 0;
}
