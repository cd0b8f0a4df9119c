#pragma once

#include "host.h"

class QDateTime;
class QLocale;

namespace corvane::locale {

/// The log's date and time texts for `moment` as `locale` writes them: its
/// long date, and hours and minutes on the 12-hour clock followed by the
/// locale's AM/PM designator ("AM" or "PM" where the locale has none).
ClockReading ClockReadingOf(const QDateTime& moment, const QLocale& locale);

/// This moment, in the user's own locale as the desktop shows it. Both the
/// window and the command-line companion read the clock here, so they write
/// the same title line for the same moment.
ClockReading ReadSystemClock();

} // namespace corvane::locale
