#pragma once

#include "clock_locale.h"
#include "host.h"

namespace corvane::ui {

/// A calendar day and a time of day, as the local clock reads them.
struct ClockMoment {
  int year, month, day; ///< month 1 to 12
  int dayOfWeek;        ///< 1 Monday to 7 Sunday
  int hour, minute;
};

/// The log's date and time texts for `moment` in `locale`, the very texts
/// ClockReadingOf writes through Qt Core for the same locale: the long date
/// in the locale's format, names and digits, and the 12-hour time with the
/// locale's AM/PM text.
ClockReading LocaleClockReadingOf(const ClockMoment& moment, const LocaleTexts& locale);

/// This moment in the locale Qt Core's system locale takes its dates from
/// (TimeLocaleName): what ReadSystemClock writes, without loading Qt. The
/// command-line companion reads the clock here.
ClockReading ReadLocaleClock();

} // namespace corvane::ui
