#include "desktop_language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The words are tested in English, with its singular and plural, as the
// programs speak it where the desktop's language is not translated.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  const corvane::DesktopLanguage english{QLocale(QStringLiteral("en_US"))};
  return RUN_ALL_TESTS();
}
