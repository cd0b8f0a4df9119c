/*
 * Names works in one of two modes: with bytes shown, it returns DisplayText's rendering at once;
 * with bytes kept, it stores each name and returns a private-use mark, and Utf8 on the same object
 * later swaps each mark back for the stored bytes. So a name must pass through the same Names
 * object before that object's Utf8 call. Grouped, GroupedCount and Joined shape translated text,
 * and CompanionPrefix builds the companion's lead-in through a Names object.
 */
#include "word_names.h"

#include "display_text.h"
#include "paths.h"

#include <QCoreApplication>

namespace corvane::locale {

QString Names::operator()(const std::string& bytes) {
  if (!keep_)
    return DisplayText(bytes);
  kept_.push_back(bytes);
  // The first kept name gets U+E000, the second U+E001, and so on, so a mark's offset from
  // kFirstMark indexes kept_.
  return QChar(char16_t(kFirstMark + kept_.size() - 1));
}

std::string Names::Utf8(const QString& words) const {
  std::string text;
  qsizetype from = 0;
  for (qsizetype at = 0; at < words.size(); ++at) {
    const std::size_t mark = words[at].unicode() - kFirstMark;
    // Characters below the mark range, and marks this object never handed out, stay in the text
    // and go out with the next slice.
    if (words[at].unicode() < kFirstMark || mark >= kept_.size())
      continue;
    text += words.mid(from, at - from).toStdString() + kept_[mark];
    from = at + 1;
  }
  return text + words.mid(from).toStdString();
}

QString Grouped(long long number) {
  const QString separator = QCoreApplication::translate("PlainWords", ",", "between thousands, as in 5,000");
  QString digits = QString::number(number);
  // Insertion works from the right, so earlier positions stay valid: "1234567" becomes "1234,567"
  // at position 4, then "1,234,567" at position 1.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
    digits.insert(at, separator);
  return digits;
}

QString GroupedCount(const QString& counted, long long count) {
  const QString digits = QString::number(count);
  // The first place the plain digits appear is taken to be the count: "5000 files" becomes "5,000
  // files". Text without the digits is returned unchanged.
  const qsizetype at = counted.indexOf(digits);
  return at < 0 ? counted : QString(counted).replace(at, digits.size(), Grouped(count));
}

QString Joined(std::initializer_list<QString> sentences) {
  QString text;
  for (const QString& sentence : sentences) {
    if (sentence.isEmpty())
      continue;
    if (!text.isEmpty())
      text += QLatin1Char(' ');
    text += sentence;
  }
  return text;
}

std::string InputName(const std::string& input) {
  const std::string name = Main::NameOf(input);
  // An empty file name, as for a path ending in "/", falls back to the whole input.
  return name.empty() ? input : name;
}

QString CompanionPrefix(const std::string& input, Names& name) {
  return QStringLiteral("kxcorvane-cli: ") + name(InputName(input)) +
         QStringLiteral(": ");
}

} // namespace corvane::locale
