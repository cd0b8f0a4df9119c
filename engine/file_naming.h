// Main::'s naming routines: a security's name made into its file's name.
#pragma once

#include "guards.h"

#include <string>

namespace corvane::Main {

/// Keeps only the ASCII letters and digits of `text`, in their order.
/// Raises Overflow, leaving `text` unchanged, for 32,767 characters or more.
bool AlphaNumOnly(std::string& text);

/// Shortens `text` in place towards `maxLength` characters: first its
/// blanks, then its vowels, the leftmost of each vowel in turn. Consonants
/// and digits always stay, so the result can remain longer.
bool ShortenName(std::string& text, Int16 maxLength);

/// The vowel after `code` in the cycle a e i o u A E I O U; "a" after "U"
/// and after anything that is not a vowel.
Int16 NextVowel(Int16 code);

/// The output file name of a security: its letters and digits shortened to
/// 15 characters where vowels allow, then ".qif". `cleaned` must already be
/// letters and digits only.
std::string SecurityFileName(const std::string& cleaned);

} // namespace corvane::Main
