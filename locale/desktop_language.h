#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace corvane {

/// The program's own texts and Qt's in the language of a locale, for as
/// long as the object lives. Where the program has no translation for the
/// locale (English among them) its texts stay as written, a count in the
/// English singular or plural; Qt's own dialogs still follow the locale
/// where Qt has a translation for it.
class DesktopLanguage {
public:
  explicit DesktopLanguage(const QLocale& locale);
  ~DesktopLanguage();
  DesktopLanguage(const DesktopLanguage&) = delete;
  DesktopLanguage& operator=(const DesktopLanguage&) = delete;

  /// Whether the program's own texts are shown translated.
  bool ProgramTranslated() const { return programLoaded_; }
  /// Whether Qt's own texts (its dialogs and buttons) are shown translated.
  bool QtTranslated() const { return qtLoaded_; }

private:
  QTranslator englishPlurals_;
  QTranslator program_;
  QTranslator qt_;
  bool programLoaded_ = false;
  bool qtLoaded_ = false;
};

/// The languages the program's own texts are translated into, as ISO 639
/// codes ("de", "fr", ...).
QStringList TranslatedLanguages();

} // namespace corvane
