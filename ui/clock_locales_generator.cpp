// Writes the locale data the command-line companion's clock needs, taken
// from the Qt Core it is built with, as a C++ source file:
//
//   kx_clock_locales_generator OUTPUT.cpp
//
// Everything is asked of Qt through its public interface: the codes it
// understands in a locale name, and which of its locales it picks for every
// combination of language, script and territory such a name can spell. The
// companion then picks the same locale and writes the same texts as the
// window's clock without loading Qt at all.

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using LocaleKey = std::tuple<int, int, int>;

constexpr int kDays = 7;
constexpr int kMonths = 12;

// Texts go into one blob, each once, and are named by their offset, so the
// tables hold no pointers and cost the program nothing until they are read.
class TextBlob {
public:
  unsigned Add(const std::string& text) {
    const auto found = offsets_.find(text);
    if (found != offsets_.end())
      return found->second;
    const auto offset = static_cast<unsigned>(blob_.size());
    blob_ += text;
    blob_ += '\0';
    offsets_.emplace(text, offset);
    return offset;
  }
  const std::string& Text() const { return blob_; }

private:
  std::string blob_;
  std::map<std::string, unsigned> offsets_;
};

struct LocaleRecord {
  unsigned longDateFormat;
  std::array<unsigned, kDays> longDays, shortDays;
  std::array<unsigned, kMonths> longMonths, shortMonths;
  unsigned am, pm, zeroDigit;
};

std::string Utf8(const QString& text) { return text.toStdString(); }

class Generator {
public:
  Generator() { LocaleIndex(QLocale::c()); }

  bool Run(const char* outputPath) {
    ListLanguageCodes();
    ListScriptCodes();
    ListTerritoryCodes();
    if (!MapCombinations())
      return false;
    std::ofstream out(outputPath, std::ios::binary);
    Write(out);
    if (out.flush())
      return true;
    std::fprintf(stderr, "kx_clock_locales_generator: cannot write %s\n", outputPath);
    return false;
  }

private:
  int LocaleIndex(const QLocale& locale) {
    const LocaleKey key{locale.language(), locale.script(), locale.territory()};
    const auto found = indexes_.find(key);
    if (found != indexes_.end())
      return found->second;
    LocaleRecord record{};
    record.longDateFormat = texts_.Add(Utf8(locale.dateFormat(QLocale::LongFormat)));
    for (int day = 1; day <= kDays; ++day) {
      record.longDays[day - 1] = texts_.Add(Utf8(locale.dayName(day, QLocale::LongFormat)));
      record.shortDays[day - 1] = texts_.Add(Utf8(locale.dayName(day, QLocale::ShortFormat)));
    }
    for (int month = 1; month <= kMonths; ++month) {
      record.longMonths[month - 1] =
          texts_.Add(Utf8(locale.monthName(month, QLocale::LongFormat)));
      record.shortMonths[month - 1] =
          texts_.Add(Utf8(locale.monthName(month, QLocale::ShortFormat)));
    }
    record.am = texts_.Add(Utf8(locale.amText()));
    record.pm = texts_.Add(Utf8(locale.pmText()));
    record.zeroDigit = texts_.Add(Utf8(locale.zeroDigit()));
    if (locale.amText().isEmpty() || locale.pmText().isEmpty())
      emptyDesignators_ = true;
    const int index = static_cast<int>(records_.size());
    records_.push_back(record);
    indexes_.emplace(key, index);
    return index;
  }

  // Every code of two or three letters Qt takes for a language, in lower
  // case (it lowers a name's letters before looking).
  void ListLanguageCodes() {
    std::string code;
    for (char a = 'a'; a <= 'z'; ++a)
      for (char b = 'a'; b <= 'z'; ++b)
        for (char c = 'a' - 1; c <= 'z'; ++c) {
          code = {a, b};
          if (c >= 'a')
            code += c;
          const QLocale::Language language = QLocale::codeToLanguage(QString::fromLatin1(code));
          if (language != QLocale::AnyLanguage)
            languageCodes_.emplace(code, language);
        }
  }

  // The script codes as Qt writes them, the first standing for any script:
  // a name's script must be spelled exactly so to count as one.
  void ListScriptCodes() {
    allScripts_ = "Zzzz";
    for (int script = 1; script <= QLocale::LastScript; ++script)
      allScripts_ += QLocale::scriptToCode(QLocale::Script(script)).toStdString();
    for (std::size_t at = 0; at + 4 <= allScripts_.size(); at += 4) {
      const std::string code = allScripts_.substr(at, 4);
      scriptCodes_.emplace(code, QLocale::codeToScript(QString::fromLatin1(code)));
    }
  }

  // Territory codes in upper case (Qt raises a name's letters first).
  void ListTerritoryCodes() {
    for (int territory = 1; territory <= QLocale::LastTerritory; ++territory) {
      const std::string code =
          QLocale::territoryToCode(QLocale::Territory(territory)).toStdString();
      const QLocale::Territory found = QLocale::codeToTerritory(QString::fromLatin1(code));
      if (found != QLocale::AnyTerritory)
        territoryCodes_.emplace(code, found);
    }
  }

  // Which locale each language, script and territory leads to. Each
  // language's choice without script and territory is its default; a
  // territory's choice is kept where it differs from the default, and a
  // script's where it differs from the choice without the script.
  bool MapCombinations() {
    // A combination Qt has no data for then leads to the C locale, as a
    // name does, instead of to the process's own default.
    QLocale::setDefault(QLocale::c());
    for (int language = 0; language <= QLocale::LastLanguage; ++language) {
      const int fallback = Choice(language, 0, 0);
      defaults_.push_back(fallback);
      if (language < 2)
        continue;
      for (int territory = 0; territory <= QLocale::LastTerritory; ++territory) {
        const int withoutScript = Choice(language, 0, territory);
        if (territory != 0 && withoutScript != fallback)
          exceptions_.push_back({language, 0, territory, withoutScript});
        for (int script = 1; script <= QLocale::LastScript; ++script) {
          const int chosen = Choice(language, script, territory);
          if (chosen != withoutScript)
            exceptions_.push_back({language, script, territory, chosen});
        }
      }
    }
    std::sort(exceptions_.begin(), exceptions_.end());
    if (emptyDesignators_)
      std::fprintf(stderr, "kx_clock_locales_generator: a locale without AM/PM texts\n");
    return !emptyDesignators_;
  }

  int Choice(int language, int script, int territory) {
    return LocaleIndex(QLocale(QLocale::Language(language), QLocale::Script(script),
                               QLocale::Territory(territory)));
  }

  static std::string Literal(const std::string& bytes) {
    std::string text = "\"";
    for (const unsigned char c : bytes) {
      if (c == '"' || c == '\\' || c == '?') {
        text += '\\';
        text += static_cast<char>(c);
      } else if (c >= 0x20 && c < 0x7f) {
        text += static_cast<char>(c);
      } else {
        char octal[8];
        std::snprintf(octal, sizeof octal, "\\%03o", c);
        text += octal;
      }
    }
    return text + "\"";
  }

  template <std::size_t N>
  static void Offsets(std::ostream& out, const std::array<unsigned, N>& offsets) {
    out << "{";
    for (std::size_t i = 0; i < N; ++i)
      out << (i ? "," : "") << offsets[i];
    out << "}";
  }

  template <typename Id>
  static void Codes(std::ostream& out, const char* name, const std::map<std::string, Id>& codes) {
    out << "const CodeEntry " << name << "[] = {\n";
    for (const auto& [code, id] : codes)
      out << "  {" << Literal(code) << ", " << int(id) << "},\n";
    out << "};\nconst std::size_t " << name << "Count = " << codes.size() << ";\n\n";
  }

  void Write(std::ostream& out) const {
    out << "// Generated by kx_clock_locales_generator from Qt " << qVersion()
        << "; do not edit.\n\n#include \"clock_locale.h\"\n\nnamespace corvane::ui::clock_data {\n\n";
    out << "const char kTexts[] =\n";
    const std::string& blob = texts_.Text();
    for (std::size_t at = 0; at < blob.size(); at += 64)
      out << "  " << Literal(blob.substr(at, 64)) << "\n";
    out << ";\n\nconst LocaleTexts kLocales[] = {\n";
    for (const LocaleRecord& r : records_) {
      out << "  {" << r.longDateFormat << ",";
      Offsets(out, r.longDays);
      out << ",";
      Offsets(out, r.shortDays);
      out << ",";
      Offsets(out, r.longMonths);
      out << ",";
      Offsets(out, r.shortMonths);
      out << "," << r.am << "," << r.pm << "," << r.zeroDigit << "},\n";
    }
    out << "};\nconst std::size_t kLocaleCount = " << records_.size() << ";\n\n";
    out << "const char kAllScripts[] = " << Literal(allScripts_) << ";\n\n";
    Codes(out, "kLanguageCodes", languageCodes_);
    Codes(out, "kScriptCodes", scriptCodes_);
    Codes(out, "kTerritoryCodes", territoryCodes_);
    out << "const unsigned short kLanguageDefaults[] = {";
    for (std::size_t i = 0; i < defaults_.size(); ++i)
      out << (i % 16 ? " " : "\n  ") << defaults_[i] << ",";
    out << "\n};\nconst std::size_t kLanguageCount = " << defaults_.size() << ";\n\n";
    out << "const Choice kChoices[] = {\n";
    for (const auto& [language, script, territory, locale] : exceptions_)
      out << "  {" << language << ", " << script << ", " << territory << ", " << locale << "},\n";
    out << "};\nconst std::size_t kChoiceCount = " << exceptions_.size() << ";\n\n";
    out << "} // namespace corvane::ui::clock_data\n";
  }

  TextBlob texts_;
  std::vector<LocaleRecord> records_;
  std::map<LocaleKey, int> indexes_;
  std::map<std::string, QLocale::Language> languageCodes_;
  std::string allScripts_;
  std::map<std::string, QLocale::Script> scriptCodes_;
  std::map<std::string, QLocale::Territory> territoryCodes_;
  std::vector<int> defaults_;
  std::vector<std::array<int, 4>> exceptions_;
  bool emptyDesignators_ = false;
};

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kx_clock_locales_generator OUTPUT.cpp\n");
    return 2;
  }
  Generator generator;
  return generator.Run(argv[1]) ? 0 : 1;
}
