#pragma once

#include <QString>
#include <string_view>

namespace corvane::locale {

/// Shows bytes taken from a file or a path on screen: as UTF-8 where they
/// are valid UTF-8, otherwise as Latin-1, so that a legacy export's names
/// read as they were written instead of as replacement marks. A message's
/// CR LF line breaks become plain line breaks.
QString DisplayText(std::string_view bytes);

} // namespace corvane::locale
