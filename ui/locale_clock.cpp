/*
 * Builds the log's date and time texts from a local clock moment and a locale's texts. LongDate
 * walks the locale's long-date pattern: runs of y, M and d become the year, month and day in the
 * locale's digits or names, while quoted text and any other characters are copied as they stand.
 * TwelveHourTime writes the hour and minute in plain digits with the locale's AM or PM text.
 * ReadLocaleClock reads the C library's local time, turns it into a ClockMoment and formats it in
 * the locale that TimeLocaleName names.
 */
#include "locale_clock.h"

#include <ctime>
#include <string>

namespace corvane::ui {
namespace {

// The length of the run of equal characters that starts at `at`, always at least 1; in "yyyy-MM",
// at 0 it gives 4.
std::size_t RepeatCount(std::string_view format, std::size_t at) {
  std::size_t end = at + 1;
  while (end < format.size() && format[end] == format[at])
    ++end;
  return end - at;
}

// Text between quotes is taken as it is; two quotes stand for one, inside
// quotes and out. An unclosed quote runs to the end.
std::string QuotedText(std::string_view format, std::size_t& at) {
  // Steps past the opening quote, so `at` always moves forward.
  ++at;
  if (at == format.size())
    return {};
  // A quote right after the opening one is a doubled quote: "''" gives a single quote and leaves
  // `at` past both.
  if (format[at] == '\'') {
    ++at;
    return "'";
  }
  std::string text;
  while (at < format.size()) {
    if (format[at] != '\'') {
      text += format[at++];
      continue;
    }
    // Inside quoted text, a doubled quote also stands for one quote and does not close the text.
    if (at + 1 < format.size() && format[at + 1] == '\'') {
      text += '\'';
      at += 2;
      continue;
    }
    break;
  }
  // Steps past the closing quote; an unclosed quote leaves `at` at the end.
  if (at < format.size())
    ++at;
  return text;
}

// Writes `c` as one to four UTF-8 bytes, chosen by its range; for example, U+00E9 is below 0x800
// and gives 0xC3 0xA9.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xc0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xe0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    text += static_cast<char>(0xf0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (c & 0x3f));
  }
}

// Decodes the first code point, taking its length from the lead byte; an empty text gives the
// ASCII '0', so numbers come out in plain digits.
char32_t FirstCodePoint(std::string_view utf8) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  if (utf8.empty())
    return U'0';
  if (byte(0) < 0x80)
    return byte(0);
  if (byte(0) < 0xe0)
    return char32_t(byte(0) & 0x1f) << 6 | (byte(1) & 0x3f);
  if (byte(0) < 0xf0)
    return char32_t(byte(0) & 0x0f) << 12 | char32_t(byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
  return char32_t(byte(0) & 0x07) << 18 | char32_t(byte(1) & 0x3f) << 12 |
         char32_t(byte(2) & 0x3f) << 6 | (byte(3) & 0x3f);
}

// `value` in the locale's digits, padded with its zero to `width`.
std::string Number(int value, std::size_t width, char32_t zero) {
  // Each decimal digit is offset from the locale's zero, and padding repeats that zero; with value
  // 7, width 2 and zero '0', the result is "07".
  const std::string plain = std::to_string(value);
  std::string text;
  for (std::size_t pad = plain.size(); pad < width; ++pad)
    AppendUtf8(text, zero);
  for (const char digit : plain)
    AppendUtf8(text, zero + char32_t(digit - '0'));
  return text;
}

std::string LongDate(const ClockMoment& moment, const LocaleTexts& locale) {
  const std::string_view format = LocaleText(locale.longDateFormat);
  const char32_t zero = FirstCodePoint(LocaleText(locale.zeroDigit));
  std::string text;
  std::size_t at = 0;
  while (at < format.size()) {
    if (format[at] == '\'') {
      text += QuotedText(format, at);
      continue;
    }
    std::size_t repeat = RepeatCount(format, at);
    switch (format[at]) {
    // Four or more y's give the four-digit year but use up only four, so in "yyyyy" the fifth y is
    // printed as a literal 'y'; two or three give the year's last two digits.
    case 'y':
      if (repeat >= 4) {
        repeat = 4;
        text += Number(moment.year, 4, zero);
      } else if (repeat >= 2) {
        repeat = 2;
        text += Number(moment.year % 100, 2, zero);
      } else {
        text += 'y';
      }
      break;
    case 'M':
      // The run is capped at four: one or two M's give the month number unpadded or padded to two,
      // three the short name, four the long name; a fifth M starts a new run.
      repeat = std::min<std::size_t>(repeat, 4);
      if (repeat <= 2)
        text += Number(moment.month, repeat, zero);
      else
        text += LocaleText(repeat == 4 ? locale.longMonths[moment.month - 1]
                                       : locale.shortMonths[moment.month - 1]);
      break;
    case 'd':
      repeat = std::min<std::size_t>(repeat, 4);
      if (repeat <= 2)
        text += Number(moment.day, repeat, zero);
      else
        text += LocaleText(repeat == 4 ? locale.longDays[moment.dayOfWeek - 1]
                                       : locale.shortDays[moment.dayOfWeek - 1]);
      break;
    // Any other character run is copied as it stands.
    default:
      text.append(format.substr(at, repeat));
      break;
    }
    at += repeat;
  }
  return text;
}

// Written with plain digits, as the Qt clock's arguments are.
std::string TwelveHourTime(const ClockMoment& moment, const LocaleTexts& locale) {
  // Hours 0 and 12 both read 12; 13:05 gives "1:05" with the PM text, and 0:30 gives "12:30" with
  // the AM text.
  const int hour = moment.hour % 12 == 0 ? 12 : moment.hour % 12;
  const std::string minute = (moment.minute < 10 ? "0" : "") + std::to_string(moment.minute);
  const std::string_view designator = LocaleText(moment.hour < 12 ? locale.am : locale.pm);
  return std::to_string(hour) + ":" + minute + " " + std::string(designator);
}

} // namespace

ClockReading LocaleClockReadingOf(const ClockMoment& moment, const LocaleTexts& locale) {
  return {LongDate(moment, locale), TwelveHourTime(moment, locale)};
}

ClockReading ReadLocaleClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0; tm_wday gives Sunday as 0, which becomes 7 to
  // match ClockMoment's Monday-first count.
  const ClockMoment moment{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                           local.tm_wday == 0 ? 7 : local.tm_wday, local.tm_hour,
                           local.tm_min};
  return LocaleClockReadingOf(moment, LocaleNamed(TimeLocaleName()));
}

} // namespace corvane::ui
