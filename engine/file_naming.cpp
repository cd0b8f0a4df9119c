// Main::'s naming routines.
#include "file_naming.h"

#include <array>

namespace corvane::Main {
namespace {

constexpr std::array<Int16, 10> kVowelCycle = {'a', 'e', 'i', 'o', 'u',
                                               'A', 'E', 'I', 'O', 'U'};
constexpr Int16 kFileNameLength = 15;

bool IsAsciiAlphaNum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9');
}

// Removes the leftmost `c`; tells whether there was one.
bool RemoveFirst(std::string& text, char c) {
  const std::size_t at = text.find(c);
  if (at == std::string::npos)
    return false;
  text.erase(at, 1);
  return true;
}

bool Fits(const std::string& text, Int16 maxLength) {
  return static_cast<long long>(text.size()) <= maxLength;
}

} // namespace

bool AlphaNumOnly(std::string& text) {
  // The 16-bit position counter steps once past the last character.
  ToInt16(static_cast<long long>(text.size()) + 1);
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (IsAsciiAlphaNum(c))
      kept.push_back(c);
  text = std::move(kept);
  return true;
}

bool ShortenName(std::string& text, Int16 maxLength) {
  // The length test follows the removal: a text that fits still loses its
  // first blank.
  for (bool removed = true; removed;) {
    removed = RemoveFirst(text, ' ');
    if (Fits(text, maxLength))
      return true;
  }

  Int16 vowel = kVowelCycle.front();
  for (bool removed = true; removed;) {
    removed = false;
    for (std::size_t step = 0; step < kVowelCycle.size(); ++step) {
      removed |= RemoveFirst(text, static_cast<char>(vowel));
      if (Fits(text, maxLength))
        return true;
      vowel = NextVowel(vowel);
    }
  }
  return true;
}

Int16 NextVowel(Int16 code) {
  for (std::size_t i = 0; i + 1 < kVowelCycle.size(); ++i)
    if (kVowelCycle[i] == code)
      return kVowelCycle[i + 1];
  return kVowelCycle.front();
}

std::string SecurityFileName(const std::string& cleaned) {
  std::string name = cleaned;
  ShortenName(name, kFileNameLength);
  return name + ".qif";
}

} // namespace corvane::Main
