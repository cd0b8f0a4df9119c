/*
 * Picks the generated locale record for a locale name the way Qt Core would. SplitName breaks the
 * name into language, script and territory tags, and IdOf turns each tag into an id through a
 * sorted code table. LocaleIndex then looks for an exact entry in kChoices, drops the script and
 * then the territory, and lands on the language's default. Any failure along the way gives the C
 * locale, kLocales[0]. TimeLocaleName supplies the name from the environment.
 */
#include "clock_locale.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace corvane::ui {
namespace {

using namespace clock_data;

struct NameParts {
  std::string_view language, script, territory;
};

constexpr std::string_view kSeparators = "_-.@";

bool IsAsciiAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A script counts only when spelled exactly as Qt writes it, and only where
// its first place in the list of all codes is a code's own place.
bool IsScript(std::string_view tag) {
  if (tag.size() != 4)
    return false;
  const std::string_view all(kAllScripts);
  const std::size_t at = all.find(tag);
  // The match must start on a four-character boundary. A tag found at offset 2, for instance,
  // would be the end of one code and the start of the next, and is rejected.
  return at != std::string_view::npos && at % 4 == 0;
}

// language[_script][_territory], "-" as good as "_"; the first tag that is
// not letters and digits, a "." or an "@", ends what is looked at. False
// when there is no language of two or three characters.
bool SplitName(std::string_view name, NameParts& parts) {
  enum class State { None, Language, Script, Territory };
  State state = State::Language;
  while (!name.empty() && state != State::None) {
    // The tag runs up to the next separator, or to the end of the name when there is none.
    const std::string_view tag = name.substr(0, std::min(name.find_first_of(kSeparators), name.size()));
    // An empty tag, as between two adjacent separators, or a tag with other characters stops the
    // parse, and what was read so far is kept.
    if (tag.empty() || !std::all_of(tag.begin(), tag.end(), IsAsciiAlphanumeric))
      break;
    name.remove_prefix(tag.size());
    // Remembers whether a separator followed, since only then can another tag come.
    const bool separated = !name.empty();
    if (separated)
      name.remove_prefix(1);
    switch (state) {
    case State::Language:
      if (tag.size() != 2 && tag.size() != 3)
        return false;
      parts.language = tag;
      state = separated ? State::Script : State::None;
      break;
    case State::Script:
      if (IsScript(tag)) {
        parts.script = tag;
        state = separated ? State::Territory : State::None;
        break;
      }
      // A second tag that is not a script is taken as the territory. For "de_DE", "DE" lands here
      // and parsing stops.
      parts.territory = tag;
      state = State::None;
      break;
    case State::Territory:
      parts.territory = tag;
      state = State::None;
      break;
    case State::None:
      break;
    }
  }
  // False only when no language tag was accepted, for example for an empty name.
  return state != State::Language;
}

std::string Cased(std::string_view text, bool upper) {
  std::string result(text);
  for (char& c : result) {
    if (upper && c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    else if (!upper && c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

// The id of `code` in a sorted code table; 0 (any) when it is not there.
unsigned short IdOf(const std::string& code, const CodeEntry* table, std::size_t count) {
  const CodeEntry* end = table + count;
  const CodeEntry* found = std::lower_bound(
      table, end, code, [](const CodeEntry& entry, const std::string& sought) {
        return std::strcmp(entry.code, sought.c_str()) < 0;
      });
  // lower_bound finds only the first entry not below the code, so an exact comparison is still
  // needed before its id is used.
  return found != end && code == found->code ? found->id : 0;
}

const Choice* FindChoice(unsigned short language, unsigned short script,
                         unsigned short territory) {
  const Choice* end = kChoices + kChoiceCount;
  const auto key = [](const Choice& c) { return std::tie(c.language, c.script, c.territory); };
  const Choice sought{language, script, territory, 0};
  const Choice* found = std::lower_bound(
      kChoices, end, sought, [&](const Choice& a, const Choice& b) { return key(a) < key(b); });
  // std::tie compares lexicographically, matching the table's sort by language, script, then
  // territory.
  return found != end && key(*found) == key(sought) ? found : nullptr;
}

// For example, with no entry for (language, script, territory), the lookup tries (language, 0,
// territory), then (language, 0, 0), and finally the language's default.
std::size_t LocaleIndex(unsigned short language, unsigned short script,
                        unsigned short territory) {
  if (const Choice* choice = FindChoice(language, script, territory))
    return choice->locale;
  if (script != 0)
    return LocaleIndex(language, 0, territory);
  if (territory != 0)
    return LocaleIndex(language, 0, 0);
  // The caller has already checked that language is below kLanguageCount.
  return kLanguageDefaults[language];
}

} // namespace

std::string_view LocaleText(unsigned offset) { return kTexts + offset; }

const LocaleTexts& LocaleNamed(std::string_view name) {
  const LocaleTexts& cLocale = kLocales[0];
  NameParts parts;
  // Both "C" and a name without a valid language give kLocales[0].
  if (name == "C" || !SplitName(name, parts))
    return cLocale;
  // Language tags are lowered and territory tags raised to match their tables, while the script is
  // looked up exactly as written.
  const unsigned short language =
      IdOf(Cased(parts.language, false), kLanguageCodes, kLanguageCodesCount);
  if (language == 0 || language >= kLanguageCount)
    return cLocale;
  const unsigned short script = IdOf(std::string(parts.script), kScriptCodes, kScriptCodesCount);
  const unsigned short territory =
      IdOf(Cased(parts.territory, true), kTerritoryCodes, kTerritoryCodesCount);
  return kLocales[LocaleIndex(language, script, territory)];
}

std::string TimeLocaleName() {
  // LC_ALL overrides LC_TIME, which overrides LANG; a variable set to an empty string is skipped.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0')
      return value;
  }
  return "C";
}

} // namespace corvane::ui
