#pragma once

#include "host.h"

namespace corvane::cli {

/// This moment as the user's locale writes a long date, and the time as
/// hours and minutes on the 12-hour clock, e.g. "10:42 AM".
ClockReading ReadLocalClock();

} // namespace corvane::cli
