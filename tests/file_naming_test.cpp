/*
 * Checks the name helpers against expected results. AlphaNumOnly should keep only ASCII letters
 * and digits, editing the text in place. SecurityFileName should shorten long cleaned names toward
 * 15 characters before adding ".qif". ShortenName should drop blanks and then vowels, and
 * NextVowel should step through a fixed cycle of vowels.
 */
#include "file_naming.h"
#include "run_error.h"

#include <gtest/gtest.h>

namespace corvane::Main {
namespace {

struct NamingCase {
  std::string security;
  std::string cleaned;
  std::string fileName;
};

TEST(FileNamingTest, SecurityTextGivesCleanedNameAndFileName) {
  // "Fennel Value Index" cleans to 16 characters, so one letter must go: the leftmost lowercase
  // "a".
  const std::vector<NamingCase> cases = {
      {"Acme Corp", "AcmeCorp", "AcmeCorp.qif"},
      {"A&B Holdings, Inc.", "ABHoldingsInc", "ABHoldingsInc.qif"},
      // exactly 15: nothing removed
      {"Quillmark Growth", "QuillmarkGrowth", "QuillmarkGrowth.qif"},
      {"Fennel Value Index", "FennelValueIndex", "FennelVlueIndex.qif"},
      // pass 1 removes a e i o u E I, pass 2 an e
      {"Marlowe Equity Income Fund", "MarloweEquityIncomeFund", "MrlwqtyncomFund.qif"},
      {"OXBOW RIVER POWER CORP", "OXBOWRIVERPOWERCORP", "XBOWRVRPOWRCORP.qif"},
      // every vowel gone and still 21 characters
      {"Kestrel Strength Trust Growth", "KestrelStrengthTrustGrowth",
       "KstrlStrngthTrstGrwth.qif"},
      {"XYZ 123 456 789 012 345", "XYZ123456789012345", "XYZ123456789012345.qif"},
      // accented letters (Latin-1 and UTF-8 alike) are dropped
      {"Caf\xE9 Cr\xE8me Fund", "CafCrmeFund", "CafCrmeFund.qif"},
      {"Caf\xC3\xA9 Cr\xC3\xA8me Fund", "CafCrmeFund", "CafCrmeFund.qif"},
      {"--", "", ".qif"},
      {"Acme-Corp", "AcmeCorp", "AcmeCorp.qif"},
      {"ACME CORP", "ACMECORP", "ACMECORP.qif"},
      {"Tab\there", "Tabhere", "Tabhere.qif"},
  };
  for (const NamingCase& c : cases) {
    std::string name = c.security;
    EXPECT_TRUE(AlphaNumOnly(name));
    EXPECT_EQ(name, c.cleaned) << c.security;
    EXPECT_EQ(SecurityFileName(name), c.fileName) << c.security;
  }
}

// "a b c" is five characters and already fits in 15, yet one blank is still expected to go. The
// second text has 19 characters, 16 without its blanks, and 15 after one "a".
TEST(ShortenNameTest, BlanksGoFirstEvenWhenTheTextFits) {
  std::string text = "a b c";
  ShortenName(text, 15);
  EXPECT_EQ(text, "ab c");

  text = "Aaaa Bbbb Cccc Dddd";
  ShortenName(text, 15);
  EXPECT_EQ(text, "AaaBbbbCcccDddd") << "all three blanks, then one \"a\"";
}

TEST(ShortenNameTest, TextThatFitsWithoutBlanksIsUnchanged) {
  std::string text = "aeiouAEIOU";
  ShortenName(text, 15);
  EXPECT_EQ(text, "aeiouAEIOU");
}

TEST(ShortenNameTest, VowelsGoLowerCaseFirstLeftmostEachPass) {
  std::string text = "aAaAbbbbbbbb";
  ShortenName(text, 10);
  EXPECT_EQ(text, "aAbbbbbbbb") << "one \"a\", then one \"A\" in the same pass";
  text = "aAaAbbbbbbbb";
  // Reaching nine takes three removals: both lowercase "a"s and the first "A", which leaves the
  // last "A".
  ShortenName(text, 9);
  EXPECT_EQ(text, "Abbbbbbbb");
}

TEST(NextVowelTest, FollowsTheCycleAndFallsBackToA) {
  const std::string cycle = "aeiouAEIOUa";
  for (std::size_t i = 0; i + 1 < cycle.size(); ++i)
    EXPECT_EQ(NextVowel(cycle[i]), cycle[i + 1]) << cycle[i];
  // Anything outside the cycle, including zero, negatives and 32767, gives "a".
  for (Int16 other : {Int16(0), Int16(-5), Int16('b'), Int16('Z'), Int16(32767)})
    EXPECT_EQ(NextVowel(other), 'a') << other;
}

// The bound lies between 32766 characters, which are accepted and all removed, and 32767, which
// throws Overflow and leaves the text as it was.
TEST(AlphaNumOnlyTest, TooLongTextOverflowsAndStaysUnchanged) {
  std::string longest(32766, '#');
  EXPECT_TRUE(AlphaNumOnly(longest));
  EXPECT_EQ(longest, "");

  std::string tooLong(32767, 'x');
  try {
    AlphaNumOnly(tooLong);
    FAIL() << "no overflow";
  } catch (const RunError& error) {
    EXPECT_EQ(error.Kind(), ErrorKind::Overflow);
  }
  EXPECT_EQ(tooLong, std::string(32767, 'x'));
}

} // namespace
} // namespace corvane::Main
