#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::ui {

/// What the log's clock needs of a locale, as Qt Core knows it: offsets
/// into clock_data::kTexts of its long date format, day names (Monday
/// first), month names, AM and PM texts and zero digit, all in UTF-8.
struct LocaleTexts {
  unsigned longDateFormat;
  unsigned longDays[7], shortDays[7];
  unsigned longMonths[12], shortMonths[12];
  unsigned am, pm, zeroDigit;
};

/// The locale data, generated at build time from Qt Core by
/// kx_clock_locales_generator (clock_locales_generator.cpp).
namespace clock_data {

struct CodeEntry {
  const char* code;
  unsigned short id;
};
/// The locale a language, script and territory lead to, where it is not
/// what the same language and territory lead to without the script, or
/// (without a script) what the language leads to alone.
struct Choice {
  unsigned short language, script, territory, locale;
};

extern const char kTexts[];
extern const LocaleTexts kLocales[]; ///< the C locale first
extern const std::size_t kLocaleCount;
/// Every script code, four characters each, the first standing for any.
extern const char kAllScripts[];
extern const CodeEntry kLanguageCodes[]; ///< lower case, sorted
extern const std::size_t kLanguageCodesCount;
extern const CodeEntry kScriptCodes[]; ///< sorted
extern const std::size_t kScriptCodesCount;
extern const CodeEntry kTerritoryCodes[]; ///< upper case, sorted
extern const std::size_t kTerritoryCodesCount;
extern const unsigned short kLanguageDefaults[]; ///< by language
extern const std::size_t kLanguageCount;
extern const Choice kChoices[]; ///< sorted by language, script, territory
extern const std::size_t kChoiceCount;

} // namespace clock_data

/// The text at `offset` in the generated data.
std::string_view LocaleText(unsigned offset);

/// The locale Qt Core makes of a locale name such as "de_DE.UTF-8@euro",
/// "sr_Latn_RS" or "C": the same choice, by the same rules, so that both
/// clocks write the same texts.
const LocaleTexts& LocaleNamed(std::string_view name);

/// The name Qt Core's system locale takes its dates and AM/PM texts from:
/// the first of LC_ALL, LC_TIME and LANG that is set and not empty, else "C".
std::string TimeLocaleName();

} // namespace corvane::ui
