/*
 * Checks that locale::ClockReadingOf writes a date in the given locale's long form and a time on
 * the twelve-hour clock. The time has no leading zero on the hour. Its designator comes from the
 * locale only where the locale has its own: the German and French cases still expect "AM" and
 * "PM".
 */
#include "system_clock.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace corvane {
namespace {

struct ClockCase {
  const char* locale;
  QTime time;
  const char* longDate;
  const char* timeText;
};

TEST(SystemClockTest, WritesTheLongDateAndTwelveHourTimeAsTheLocaleDoes) {
  // One fixed date for every case, so each long date differs only by the locale's own weekday
  // name, month name and word order.
  const QDate date(1999, 3, 16);
  const ClockCase cases[] = {
      {"en_US", QTime(10, 42), "Tuesday, March 16, 1999", "10:42 AM"},
      // After noon, and the hour without a leading zero.
      {"en_US", QTime(21, 5), "Tuesday, March 16, 1999", "9:05 PM"},
      // Midnight and noon are 12 on the 12-hour clock.
      {"en_US", QTime(0, 7), "Tuesday, March 16, 1999", "12:07 AM"},
      {"en_US", QTime(12, 0), "Tuesday, March 16, 1999", "12:00 PM"},
      // German word order and names.
      {"de_DE", QTime(10, 42), "Dienstag, 16. M\u00e4rz 1999", "10:42 AM"},
      {"fr_FR", QTime(15, 30), "mardi 16 mars 1999", "3:30 PM"},
  };
  for (const ClockCase& c : cases) {
    const ClockReading reading =
        locale::ClockReadingOf(QDateTime(date, c.time), QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(reading.longDate, c.longDate) << c.locale;
    // The time is added to the failure text because several cases share a locale and differ only
    // in their time.
    EXPECT_EQ(reading.time, c.timeText) << c.locale << " " << c.time.toString().toStdString();
  }
}

TEST(SystemClockTest, UsesTheLocalesOwnDesignatorWhereItHasOne) {
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  const ClockReading reading = locale::ClockReadingOf(QDateTime(QDate(1999, 3, 16), QTime(22, 15)), japanese);
  EXPECT_EQ(reading.time, "10:15 " + japanese.pmText().toStdString());
  // Guards the check above: if Japanese used "PM", that check would pass without showing that the
  // locale's own text is taken.
  EXPECT_NE(japanese.pmText(), QStringLiteral("PM"));
}

} // namespace
} // namespace corvane
