// Prints what the window's clock writes for a given moment in the locale
// the environment names, one text a line:
//   kx_system_clock_probe YEAR MONTH DAY HOUR MINUTE

#include "system_clock.h"

#include <QDateTime>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 6)
    return 2;
  const QDateTime moment(QDate(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])),
                         QTime(std::atoi(argv[4]), std::atoi(argv[5])));
  const corvane::ClockReading reading = corvane::ui::ClockReadingOf(moment, QLocale::system());
  std::printf("%s\n%s\n", reading.longDate.c_str(), reading.time.c_str());
  return 0;
}
