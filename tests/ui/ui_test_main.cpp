#include "desktop_language.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widget tests run on Qt's offscreen platform, at the 96 DPI the window's
// layout is worked out for, with no display needed.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Exit tests end a forked copy of the test, which writes into the same
  // temporary folder as the test that checks the files afterwards.
  GTEST_FLAG_SET(death_test_style, "fast");
  QApplication application(argc, argv);
  // English, with its singular and plural, as the programs speak it where
  // the desktop's language is not translated.
  const corvane::DesktopLanguage english{QLocale(QStringLiteral("en_US"))};
  // What the windows under test remember goes to a folder of the tests'
  // own, never into the user's settings.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  return RUN_ALL_TESTS();
}
