#include "system_clock.h"

#include <QDateTime>
#include <QLocale>

namespace corvane::locale {
namespace {

// Many locales keep a 24-hour clock and have no AM/PM designator; the log
// still wants one next to a 12-hour time.
QString Designator(const QTime& time, const QLocale& locale) {
  const bool morning = time.hour() < 12;
  const QString text = morning ? locale.amText() : locale.pmText();
  if (!text.isEmpty())
    return text;
  return morning ? QStringLiteral("AM") : QStringLiteral("PM");
}

QString TwelveHourTime(const QTime& time, const QLocale& locale) {
  const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return QStringLiteral("%1:%2 %3")
      .arg(hour)
      .arg(time.minute(), 2, 10, QLatin1Char('0'))
      .arg(Designator(time, locale));
}

} // namespace

ClockReading ClockReadingOf(const QDateTime& moment, const QLocale& locale) {
  return {locale.toString(moment.date(), QLocale::LongFormat).toStdString(),
          TwelveHourTime(moment.time(), locale).toStdString()};
}

// Qt takes the system locale from the environment (LC_ALL, then LC_TIME,
// then LANG), not from setlocale(), so the companion, which starts no Qt
// application, writes what the window writes.
ClockReading ReadSystemClock() {
  return ClockReadingOf(QDateTime::currentDateTime(), QLocale::system());
}

} // namespace corvane::locale
