#include "local_clock.h"

#include <array>
#include <ctime>

namespace corvane::cli {
namespace {

std::string Format(const char* pattern, const std::tm& moment) {
  std::array<char, 256> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), pattern, &moment);
  return std::string(text.data(), length);
}

// Many locales keep a 24-hour clock and have no AM/PM designator; the log
// still wants one next to a 12-hour time.
std::string Designator(const std::tm& moment) {
  std::string designator = Format("%p", moment);
  if (!designator.empty())
    return designator;
  return moment.tm_hour < 12 ? "AM" : "PM";
}

} // namespace

ClockReading ReadLocalClock() {
  const std::time_t now = std::time(nullptr);
  std::tm moment{};
  ::localtime_r(&now, &moment);
  return {Format("%A, %B %-d, %Y", moment),
          Format("%-I:%M", moment) + " " + Designator(moment)};
}

} // namespace corvane::cli
