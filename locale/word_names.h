#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

namespace corvane::locale {

/// How the words name a path or a header taken from a file. On screen, as
/// DisplayText shows such bytes. For the companion, each is a mark in the
/// words, and its own bytes take the mark's place once the words are UTF-8:
/// a name that is not valid UTF-8 still reaches the terminal as the bytes a
/// script or a person needs to reach the file.
class Names {
public:
  enum class Bytes { Shown, Kept };
  explicit Names(Bytes bytes) : keep_(bytes == Bytes::Kept) {}

  /// How the words name `bytes`.
  QString operator()(const std::string& bytes);
  /// `words` in UTF-8, each mark replaced by the bytes it stands for.
  std::string Utf8(const QString& words) const;

private:
  // The private use area: no translation and no word of the program holds
  // one of its characters.
  static constexpr char16_t kFirstMark = 0xE000;
  bool keep_;
  std::vector<std::string> kept_;
};

/// 5000 as "5,000", or as the language groups its digits.
QString Grouped(long long number);

/// `counted`, a text translated in the plural form for `count`, with the
/// count its %n gave as the language groups its digits ("5,000 files").
QString GroupedCount(const QString& counted, long long count);

/// Sentences joined by a blank, leaving out empty ones.
QString Joined(std::initializer_list<QString> sentences);

/// How the companion names an input: its file name, or the whole path when
/// that ends in "/".
std::string InputName(const std::string& input);

/// "kxcorvane-cli: " and the input's name, which starts each of the
/// companion's notes.
QString CompanionPrefix(const std::string& input, Names& name);

} // namespace corvane::locale
