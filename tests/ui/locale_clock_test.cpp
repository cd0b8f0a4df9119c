/*
 * These tests check that the hand-built locale clock writes the same long date and time as Qt's
 * QLocale-based clock. ExpectSameTexts gives one locale name both to QLocale and to
 * ui::LocaleNamed, then compares the two readings over fixed moments. The tests feed it every
 * locale Qt lists, hand-picked odd names, and language, script and territory codes combined. A
 * last test sets the locale environment through the scoped Environment class. It compares the
 * clock built from ui::TimeLocaleName with the text a child process prints under that same
 * environment.
 */
#include "locale_clock.h"
#include "system_clock.h"

#include <QDateTime>
#include <QLocale>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace corvane {
namespace {

// Every weekday and month, days and months of one and two digits, a year
// of fewer than four digits, midnight, noon, morning and evening.
const std::array<QDateTime, 12> kMoments = {
    QDateTime(QDate(2024, 1, 1), QTime(0, 7)),    QDateTime(QDate(2024, 2, 13), QTime(12, 0)),
    QDateTime(QDate(2024, 3, 6), QTime(9, 30)),   QDateTime(QDate(2024, 4, 18), QTime(21, 5)),
    QDateTime(QDate(2024, 5, 24), QTime(11, 59)), QDateTime(QDate(2024, 6, 29), QTime(23, 59)),
    QDateTime(QDate(2024, 7, 7), QTime(1, 0)),    QDateTime(QDate(2024, 8, 20), QTime(13, 45)),
    QDateTime(QDate(2024, 9, 4), QTime(6, 6)),    QDateTime(QDate(2024, 10, 10), QTime(18, 18)),
    QDateTime(QDate(2024, 11, 30), QTime(10, 1)), QDateTime(QDate(987, 12, 31), QTime(15, 40)),
};

// Carries the date fields, Qt's weekday (1 for Monday through 7 for Sunday), hour and minute into
// a ClockMoment; seconds are dropped, and none of the moments has any.
ui::ClockMoment MomentOf(const QDateTime& moment) {
  const QDate date = moment.date();
  return {date.year(), date.month(), date.day(), date.dayOfWeek(), moment.time().hour(),
          moment.time().minute()};
}

// Both clocks over `moments` for the locale `name` stands for.
void ExpectSameTexts(const std::string& name, const std::vector<QDateTime>& moments) {
  // Qt parses the very same string, so a difference in how a name is read shows up as a difference
  // in the written texts.
  const QLocale qtLocale(QString::fromLatin1(name));
  const ui::LocaleTexts& locale = ui::LocaleNamed(name);
  for (const QDateTime& moment : moments) {
    const ClockReading expected = ui::ClockReadingOf(moment, qtLocale);
    const ClockReading actual = ui::LocaleClockReadingOf(MomentOf(moment), locale);
    EXPECT_EQ(actual.longDate, expected.longDate) << "locale name '" << name << "'";
    EXPECT_EQ(actual.time, expected.time) << "locale name '" << name << "'";
    // Stops at the first moment that differs, so one wrong locale gives one pair of failures
    // rather than one pair per moment.
    if (actual.longDate != expected.longDate || actual.time != expected.time)
      return;
  }
}

TEST(LocaleClockTest, WritesWhatTheQtClockWritesForEveryLocaleQtKnows) {
  const std::vector<QDateTime> moments(kMoments.begin(), kMoments.end());
  const QList<QLocale> all =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  // Without this floor, a Qt build with little locale data would let the loop pass having checked
  // almost nothing.
  ASSERT_GT(all.size(), 500);
  for (const QLocale& locale : all) {
    // name() gives the underscore form and bcp47Name() the dash form, which may also carry a
    // script, so both spellings are parsed.
    ExpectSameTexts(locale.name().toStdString(), moments);
    ExpectSameTexts(locale.bcp47Name().toStdString(), moments);
  }
}

// The names people set, and names Qt reads in its own way: codesets and
// modifiers, scripts in and out of their exact spelling, legacy and
// three-letter codes, numeric territories, names that are no locale.
TEST(LocaleClockTest, PicksTheLocaleQtPicksForAName) {
  // Noon on 13 February and 21:05 on 18 April: two-digit days, one midday time and one evening
  // time.
  const std::vector<QDateTime> moments = {kMoments[1], kMoments[3]};
  const char* names[] = {
      "C", "POSIX", "", "C.UTF-8", "C.utf8", "en_US.UTF-8", "de_DE.UTF-8@euro", "de_DE@euro",
      "de_AT.ISO-8859-15@euro", "en.UTF-8", "fr", "FR_fr", "de-CH", "de_CH.utf8",
      "sr_RS@latin", "sr_RS", "sr_Latn_RS", "sr-Latn-RS", "sr_latn_RS", "sr_Cyrl",
      "zh_TW", "zh_CN.GB18030", "zh_Hant", "zh_Hans_HK", "zh_HK", "zh-Hant-CN",
      "uz_UZ@cyrillic", "uz_Arab", "pa_PK", "pa_Arab_PK", "ku_TR", "ha_Arab_NG",
      "no_NO", "nb_NO", "nn_NO", "tl_PH", "iw_IL", "in_ID", "ji", "mo", "sh_RS",
      "deu_DEU", "ger", "fra_FR", "es_419", "es_XX", "xx_XX", "e", "english",
      "de_", "de__DE", "_DE", "de.DE", "de@DE", "de_Zzzz_DE", "de_Latn_DE_extra",
      "ar_EG", "ar_SA", "fa_IR", "hi_IN", "bn_BD", "mr_IN", "my_MM", "th_TH.TIS-620",
      "ja_JP.eucJP", "ko_KR.EUC-KR", "ckb_IQ", "ps_AF", "ne_NP", "dz_BT",
      "ff_Adlm_GN", "ccp_BD", "sat_IN", "mni_Mtei_IN", "ks_Deva_IN", "sd_Deva",
  };
  for (const char* name : names)
    ExpectSameTexts(name, moments);
}

// Every language code with every territory code, and every script between
// a spread of languages and territories: what Qt matches with what.
TEST(LocaleClockTest, PicksTheLocaleQtPicksForEveryLanguageAndTerritory) {
  // A single moment keeps the tens of thousands of combinations below affordable.
  const std::vector<QDateTime> moments = {kMoments[4]};
  // The leading empty entry also tries each language with no territory.
  std::vector<std::string> territories = {""};
  for (int t = 1; t <= QLocale::LastTerritory; ++t)
    territories.push_back(QLocale::territoryToCode(QLocale::Territory(t)).toStdString());
  std::vector<std::string> scripts;
  for (int s = 1; s <= QLocale::LastScript; ++s)
    scripts.push_back(QLocale::scriptToCode(QLocale::Script(s)).toStdString());
  // Starts at 2 to skip QLocale::AnyLanguage (0) and QLocale::C (1), just as the loops above start
  // at 1 to skip AnyTerritory and AnyScript.
  for (int l = 2; l <= QLocale::LastLanguage; ++l) {
    const std::string language = QLocale::languageToCode(QLocale::Language(l)).toStdString();
    for (const std::string& territory : territories)
      ExpectSameTexts(territory.empty() ? language : language + "_" + territory, moments);
    for (std::size_t s = 0; s < scripts.size(); ++s) {
      // Walks the territories in steps of 7 instead of trying every triple; for l = 2, s = 0 picks
      // index 2 and s = 1 picks index 9. Index 0 yields names ending in "_".
      const std::string& territory = territories[(s * 7 + std::size_t(l)) % territories.size()];
      ExpectSameTexts(language + "_" + scripts[s], moments);
      ExpectSameTexts(language + "_" + scripts[s] + "_" + territory, moments);
    }
  }
}

// Scoped environment: the constructor saves and unsets all six variables, then applies only the
// given settings; the destructor puts back what it saved.
class Environment {
public:
  explicit Environment(const std::vector<std::pair<const char*, const char*>>& settings) {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // nullopt marks a variable that was unset, kept apart from one set to an empty string, since
      // the cases treat those two differently.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    for (const auto& [name, value] : settings)
      ::setenv(name, value, 1);
  }
  ~Environment() {
    for (const auto& [name, value] : saved_)
      value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }

  static constexpr std::array<const char*, 6> kVariables = {"LC_ALL",      "LC_TIME", "LANG",
                                                            "LC_MESSAGES", "LANGUAGE", "LC_NUMERIC"};

private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// What the window's clock writes for `moment` in a fresh process that
// reads this process's environment.
std::string SystemClockText(const QDateTime& moment) {
  // pipeEnds[0] is the read end and pipeEnds[1] the write end.
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0)
    return "pipe failed";
  const std::string args[] = {std::to_string(moment.date().year()),
                              std::to_string(moment.date().month()),
                              std::to_string(moment.date().day()),
                              std::to_string(moment.time().hour()),
                              std::to_string(moment.time().minute())};
  const pid_t child = ::fork();
  // In the child, stdout goes into the pipe and the process inherits the current environment; if
  // execl fails, _exit(127) leaves the text empty.
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::execl(KX_SYSTEM_CLOCK_PROBE, KX_SYSTEM_CLOCK_PROBE, args[0].c_str(), args[1].c_str(),
            args[2].c_str(), args[3].c_str(), args[4].c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  // The parent closed its write end first, so read reaches end of file once the child exits
  // instead of blocking.
  std::string text;
  char buffer[512];
  ssize_t got;
  while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(got));
  ::close(pipeEnds[0]);
  // The child's status is not inspected; a failed run shows up only as a text mismatch.
  int status = 0;
  ::waitpid(child, &status, 0);
  return text;
}

// The locale comes from the environment as Qt's system locale takes it:
// LC_ALL before LC_TIME before LANG, empty values skipped, "C" when none is
// set; LC_MESSAGES and LANGUAGE, which name the language of messages, and
// the other categories play no part in dates.
TEST(LocaleClockTest, TakesTheLocaleFromTheEnvironmentAsTheQtClockDoes) {
  using Settings = std::vector<std::pair<const char*, const char*>>;
  // From no variables at all, through precedence and empty values, to variables that must be
  // ignored.
  const Settings cases[] = {
      {},
      {{"LANG", "de_DE.UTF-8"}},
      {{"LANG", "de_DE.UTF-8"}, {"LC_TIME", "fr_FR.UTF-8"}},
      {{"LANG", "de_DE.UTF-8"}, {"LC_TIME", "fr_FR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}},
      {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}},
      {{"LANG", "de_DE.UTF-8"}, {"LC_TIME", ""}, {"LC_ALL", ""}},
      {{"LANG", ""}, {"LC_TIME", "ar_EG"}},
      {{"LANG", ""}},
      {{"LC_ALL", "C"}},
      {{"LC_ALL", "POSIX"}},
      {{"LANG", "C.UTF-8"}},
      {{"LANG", "de_DE.UTF-8@euro"}},
      {{"LANG", "sr_RS@latin"}},
      {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}},
      {{"LANG", "fr_CA.UTF-8"}, {"LC_NUMERIC", "hi_IN.UTF-8"}},
      {{"LC_TIME", "ko_KR.UTF-8"}},
  };
  // 21:05 on 18 April 2024, a Thursday.
  const QDateTime moment = kMoments[3];
  for (const Settings& settings : cases) {
    const Environment environment(settings);
    // Reads the locale name from the environment the Environment object just set.
    const ClockReading reading = ui::LocaleClockReadingOf(
        MomentOf(moment), ui::LocaleNamed(ui::TimeLocaleName()));
    std::string described;
    for (const auto& [name, value] : settings)
      described += std::string(name) + "='" + value + "' ";
    // The child is expected to print the long date and the time, each followed by a newline.
    EXPECT_EQ(reading.longDate + "\n" + reading.time + "\n", SystemClockText(moment))
        << described;
  }
}

} // namespace
} // namespace corvane
