#include "desktop_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace corvane {
namespace {

const QString kProgramTranslations = QStringLiteral(":/i18n");
const QString kProgramPrefix = QStringLiteral("kxcorvane_");
const QString kEnglishPlurals = QStringLiteral(":/i18n/kxcorvane_plurals_en.qm");

bool Install(QTranslator& translator, const QLocale& locale, const QString& name,
             const QString& folder) {
  return translator.load(locale, name, QStringLiteral("_"), folder) &&
         QCoreApplication::installTranslator(&translator);
}

} // namespace

// Qt's translations lie where the system's Qt keeps them, not beside the
// program: Debian installs them with Qt itself.
// The English plurals go in first: a language's own translation, installed
// after them, is asked first.
DesktopLanguage::DesktopLanguage(const QLocale& locale) {
  if (englishPlurals_.load(kEnglishPlurals))
    QCoreApplication::installTranslator(&englishPlurals_);
  programLoaded_ = Install(program_, locale, QStringLiteral("kxcorvane"), kProgramTranslations);
  qtLoaded_ = Install(qt_, locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

DesktopLanguage::~DesktopLanguage() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&program_);
  QCoreApplication::removeTranslator(&englishPlurals_);
}

QStringList TranslatedLanguages() {
  QStringList languages;
  const QStringList files = QDir(kProgramTranslations).entryList({kProgramPrefix + QStringLiteral("??.qm")});
  for (const QString& file : files)
    languages.append(file.mid(kProgramPrefix.size()).chopped(3));
  return languages;
}

} // namespace corvane
