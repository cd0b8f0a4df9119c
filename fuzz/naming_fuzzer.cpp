// The file naming routines over arbitrary texts and lengths, checked against
// what they promise: only letters and digits kept, in order; shortening only
// ever drops blanks and vowels, and stops short of the length only when none
// are left.
//
// The first two bytes are the length to shorten towards (any 16-bit value);
// the rest is the text.

#include "file_naming.h"
#include "paths.h"
#include "run_error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using corvane::Int16;

// Prints only the text's size, not its bytes, then aborts.
[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "broken promise: %s (text of %zu bytes)\n", what, text.size());
  std::abort();
}

bool IsAlphaNum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A blank or one of the ten ASCII vowels, in either case; the only characters ShortenName may
// remove.
bool IsDroppable(char c) { return c == ' ' || std::string_view("aeiouAEIOU").find(c) != std::string_view::npos; }

// Keeps the characters `keep` accepts, in their order; an empty text gives an empty result.
std::string KeptOnly(const std::string& text, bool (*keep)(char)) {
  std::string kept;
  for (char c : text)
    if (keep(c))
      kept.push_back(c);
  return kept;
}

// Greedy walk: each character of `whole` that matches the next wanted one of `part` advances it.
// So "bc" is found in "abc" but "cb" is not, and an empty part always is.
bool IsSubsequence(const std::string& part, const std::string& whole) {
  std::size_t at = 0;
  for (char c : whole)
    if (at < part.size() && part[at] == c)
      ++at;
  return at == part.size();
}

void CheckAlphaNumOnly(const std::string& text) {
  std::string cleaned = text;
  try {
    corvane::Main::AlphaNumOnly(cleaned);
  } catch (const corvane::RunError& error) {
    // An Overflow is accepted only for texts of 32767 bytes or more, and only if the text was left
    // as it came in.
    if (error.Kind() != corvane::ErrorKind::Overflow || text.size() < 32767 || cleaned != text)
      Fail("AlphaNumOnly refused a text it should take", text);
    return;
  }
  if (cleaned != KeptOnly(text, IsAlphaNum))
    Fail("AlphaNumOnly kept the wrong characters", text);

  // SecurityFileName must agree with shortening the cleaned name towards 15 characters and adding
  // ".qif".
  const std::string fileName = corvane::Main::SecurityFileName(cleaned);
  std::string shortened = cleaned;
  corvane::Main::ShortenName(shortened, 15);
  if (fileName != shortened + ".qif")
    Fail("file name is not the shortened name plus .qif", text);
}

void CheckShortenName(const std::string& text, Int16 maxLength) {
  std::string shortened = text;
  corvane::Main::ShortenName(shortened, maxLength);
  if (!IsSubsequence(shortened, text))
    Fail("ShortenName added or reordered characters", text);
  auto isKept = [](char c) { return !IsDroppable(c); };
  if (KeptOnly(shortened, isKept) != KeptOnly(text, isKept))
    Fail("ShortenName dropped a consonant, digit or other character", text);
  // Widened to long long so that a length below zero compares as negative; such a length is never
  // met, so all blanks and vowels must then be gone.
  const bool fits = static_cast<long long>(shortened.size()) <= maxLength;
  if (!fits && KeptOnly(shortened, IsDroppable) != "")
    Fail("ShortenName stopped while blanks or vowels were left", text);
}

} // namespace

// Input under two bytes has no length to read and is skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2)
    return 0;
  // Low byte first: bytes 0x0F, 0x00 give 15.
  const auto maxLength = static_cast<Int16>(data[0] | (data[1] << 8));
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

  CheckAlphaNumOnly(text);
  CheckShortenName(text, maxLength);
  const Int16 next = corvane::Main::NextVowel(maxLength);
  // IsDroppable also accepts a blank, so a blank is ruled out on its own.
  if (!IsDroppable(static_cast<char>(next)) || next == ' ')
    Fail("NextVowel gave something other than a vowel", text);
  try {
    const std::string name = corvane::Main::StripPath(text);
    // The name must hold no '/' and must be the tail of the path it came from.
    if (name.find('/') != std::string::npos || !text.ends_with(name))
      Fail("StripPath left a folder in the name", text);
  } catch (const corvane::RunError& error) {
    // Overflow is accepted only when the last '/' lies at byte 32767 or later.
    if (error.Kind() != corvane::ErrorKind::Overflow || text.rfind('/') < 32767)
      Fail("StripPath refused a path it should take", text);
  }
  return 0;
}
