#include "desktop_language.h"
#include "frm_about.h"
#include "frm_corvane.h"
#include "memory_registry.h"
#include "qt_text.h"
#include "run_fixture.h"
#include "scripted_desktop.h"
#include "temp_dir.h"
#include "translated_locales.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::Q;
using testing::Qif;
using testing::ReadFile;
using testing::ScriptedDesktop;
using testing::TempDir;
using testing::WriteFile;

QString Shown(QString caption) { return caption.remove(QLatin1Char('&')); }

// The room a control leaves its caption, as the style lays it out, and the
// room the caption takes at the control's font.
struct Room {
  QSize available;
  QSize needed;
};

Room RoomFor(const QWidget* control, const QString& caption) {
  const QFontMetrics metrics(control->font());
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return {contents.size(), {metrics.horizontalAdvance(Shown(caption)), metrics.height()}};
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return {contents.size(), {metrics.horizontalAdvance(Shown(caption)), metrics.height()}};
  }
  const auto* label = qobject_cast<const QLabel*>(control);
  const QRect contents = label->contentsRect();
  const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
  return {contents.size(), metrics.boundingRect(QRect(QPoint(), QSize(contents.width(), 1 << 20)), flags, caption).size()};
}

// Every caption a control of `window` shows now, and `later` ones it shows
// at other times, fit their controls.
void ExpectCaptionsFit(const QWidget& window, const std::vector<std::pair<const char*, QString>>& later) {
  std::vector<std::pair<const QWidget*, QString>> captions;
  for (const QPushButton* button : window.findChildren<QPushButton*>())
    captions.emplace_back(button, button->text());
  for (const QCheckBox* box : window.findChildren<QCheckBox*>())
    captions.emplace_back(box, box->text());
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!qobject_cast<QStatusBar*>(label->parentWidget()) && label->pixmap().isNull())
      captions.emplace_back(label, label->text());
  }
  for (const auto& [name, caption] : later)
    captions.emplace_back(window.findChild<QWidget*>(QString::fromLatin1(name)), caption);
  for (const auto& [control, caption] : captions) {
    const Room room = RoomFor(control, caption);
    EXPECT_LE(room.needed.width(), room.available.width()) << caption.toStdString();
    EXPECT_LE(room.needed.height(), room.available.height()) << caption.toStdString();
  }
}

QString WindowText(const char* text) { return QCoreApplication::translate("frmCorvane", text); }

class WindowLanguageTest : public ::testing::Test {
protected:
  std::unique_ptr<ui::frmCorvane> NewWindow() {
    auto window = std::make_unique<ui::frmCorvane>(desktop, Q(dir / "data"), QStringList{QStringLiteral("/")});
    window->show();
    return window;
  }
  QString Caption(const ui::frmCorvane& window, const char* name) {
    return window.findChild<QAbstractButton*>(QString::fromLatin1(name))->text();
  }

  TempDir dir;
  bool made = fs::create_directories(dir.path() / "data");
  ScriptedDesktop desktop;
};

// Every language of the list is carried inside the program, and no other.
TEST_F(WindowLanguageTest, TheProgramCarriesATranslationForEachListedLanguage) {
  QStringList listed;
  for (const char* name : kTranslatedLocales) {
    listed.append(QLocale(QString::fromLatin1(name)).name().section(QLatin1Char('_'), 0, 0));
    EXPECT_TRUE(DesktopLanguage(QLocale(QString::fromLatin1(name))).ProgramTranslated()) << name;
  }
  listed.sort();
  EXPECT_EQ(TranslatedLanguages(), listed);
}

TEST_F(WindowLanguageTest, InAnEnglishOrUnknownLocaleEveryTextStaysAsWritten) {
  for (const char* name : {"en_US", "en_GB", "C", "sw_KE"}) {
    const DesktopLanguage language{QLocale(QString::fromLatin1(name))};
    EXPECT_FALSE(language.ProgramTranslated()) << name;
    const auto window = NewWindow();
    EXPECT_EQ(Caption(*window, "cmdBrowseInput"), QStringLiteral("&Input file")) << name;
    EXPECT_EQ(Caption(*window, "OptAppend"), QStringLiteral("&Append to existing QIF files")) << name;
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Output path ->")) << name;
    EXPECT_EQ(WindowText("&Stop"), QStringLiteral("&Stop")) << name;
  }
}

class EachLanguageTest : public WindowLanguageTest, public ::testing::WithParamInterface<const char*> {
protected:
  const QLocale locale{QString::fromLatin1(GetParam())};
};

TEST_P(EachLanguageTest, LoadsTheProgramsTranslationAndQtsOwn) {
  const DesktopLanguage language(locale);
  EXPECT_TRUE(language.ProgramTranslated());
  EXPECT_TRUE(language.QtTranslated());
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
  const auto window = NewWindow();
  const std::pair<const char*, const char*> english[] = {
      {"cmdBrowseInput", "&Input file"}, {"cmdExit", "E&xit"}, {"cmdRun", "&Run"},
      {"cmdViewLog", "About"}, {"OptAppend", "&Append to existing QIF files"}};
  for (const auto& [name, caption] : english)
    EXPECT_NE(Caption(*window, name), QString::fromLatin1(caption)) << name;
  // A screen reader tells the folder list from the box that shows its folder.
  EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("Dir1"))->accessibleName(),
            window->findChild<QWidget*>(QStringLiteral("txtOutputPath"))->accessibleName());
}

// The window keeps the desktop's font in every language and grows until its
// captions fit; the About box picks a font at which its captions fit.
TEST_P(EachLanguageTest, EveryCaptionFitsItsControlAtTheDesktopsFont) {
  const DesktopLanguage language(locale);
  const auto window = NewWindow();
  EXPECT_EQ(window->font().pointSizeF(), QApplication::font().pointSizeF());
  ExpectCaptionsFit(*window, {{"cmdRun", WindowText("&Stop")}, {"cmdViewLog", WindowText("View Log")}});

  ui::MemoryRegistry registry;
  ui::frmAbout about(window.get(), desktop, registry);
  about.show();
  ExpectCaptionsFit(about, {});
}

// The letter after the "&" of a caption, as Alt takes it.
QChar AccessKey(const QString& caption) {
  const qsizetype at = caption.indexOf(QLatin1Char('&'));
  return at < 0 || at + 1 >= caption.size() ? QChar() : caption.at(at + 1).toLower();
}

// Run and Stop are one button, never shown together; each shares the window
// with Input file, Exit and Append.
TEST_F(WindowLanguageTest, EveryAccessKeyIsUniqueInEveryLanguage) {
  std::vector<const char*> names = {"en_US"};
  names.insert(names.end(), kTranslatedLocales.begin(), kTranslatedLocales.end());
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const DesktopLanguage language{QLocale(QString::fromLatin1(name))};
    const auto window = NewWindow();
    const QString always[] = {Caption(*window, "cmdBrowseInput"), Caption(*window, "cmdExit"),
                              Caption(*window, "OptAppend")};
    for (const QString& runOrStop : {Caption(*window, "cmdRun"), WindowText("&Stop")}) {
      QList<QChar> keys = {AccessKey(runOrStop)};
      for (const QString& caption : always)
        keys.append(AccessKey(caption));
      for (qsizetype i = 0; i < keys.size(); ++i) {
        EXPECT_FALSE(keys[i].isNull()) << i;
        EXPECT_EQ(keys.count(keys[i]), 1) << QString(keys[i]).toStdString();
      }
    }
  }
}

// A desktop's text size is kept: the captions are at its font's size, and
// the window grows in proportion, as at a higher DPI, until they all fit,
// in every language. Small print fits the layout as drawn.
TEST_F(WindowLanguageTest, TheWindowGrowsWithTheDesktopsFontAndKeepsItsProportions) {
  const QFont desktopFont = QApplication::font();
  struct Case {
    double pointSize;
    const char* locale;
  };
  const Case cases[] = {{5, "en_US"}, {9, "en_US"}, {11, "de_DE"}, {16, "en_US"}, {16, "nl_NL"}};
  int smallerWidth = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pointSize) + " pt, " + c.locale);
    QFont font = desktopFont;
    font.setPointSizeF(c.pointSize);
    QApplication::setFont(font);
    const DesktopLanguage language{QLocale(QString::fromLatin1(c.locale))};
    const auto window = NewWindow();
    EXPECT_EQ(window->font().pointSizeF(), c.pointSize);
    ExpectCaptionsFit(*window, {{"cmdRun", WindowText("&Stop")}, {"cmdViewLog", WindowText("View Log")}});
    const ui::Twips twips(96, window->LayoutScale());
    EXPECT_EQ(window->size(), QSize(twips.ToPixels(8700), twips.ToPixels(4980)));
    if (c.pointSize == 5) {
      EXPECT_EQ(window->size(), QSize(580, 332));
    }
    EXPECT_GE(window->width(), smallerWidth);
    smallerWidth = window->width();
  }
  QApplication::setFont(desktopFont);
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguageTest, ::testing::ValuesIn(kTranslatedLocales));

// A message box keeps the program's own text and title in every language;
// the plain explanation below them follows the desktop, and stays as
// written where the program has no translation.
TEST_F(WindowLanguageTest, AMessageBoxExplainsItselfInTheDesktopsLanguage) {
  const fs::path input = dir.path() / "data" / "long.qif";
  std::string lines;
  for (int line = 0; line <= 32767; ++line)
    lines += "x\r\n";
  WriteFile(input, lines);
  const QString path = Q(input);
  const QString folder = Q(input.parent_path());
  const QString english =
      QStringLiteral("The input %1 has more than 32,767 lines; no security file was written.\n\n"
                     "The window sorts files of up to 32,767 lines. To sort a larger export, run "
                     "in a terminal:\nkxcorvane-cli --no-limits --output-dir %2 %1")
          .arg(path, folder);
  const QString german =
      QStringLiteral("Die Eingabedatei %1 hat mehr als 32.767 Zeilen; es wurde keine "
                     "Wertpapierdatei geschrieben.\n\nDas Fenster sortiert Dateien mit bis zu "
                     "32.767 Zeilen. Um einen größeren Export zu sortieren, führen Sie in einem "
                     "Terminal aus:\nkxcorvane-cli --no-limits --output-dir %2 %1")
          .arg(path, folder);
  const std::pair<const char*, QString> cases[] = {
      {"en_US", english}, {"sw_KE", english}, {"de_DE", german}};
  for (const auto& [name, explanation] : cases) {
    const DesktopLanguage language{QLocale(QString::fromLatin1(name))};
    desktop.messages.clear();
    const auto window = NewWindow();
    desktop.dialogAnswers.push_back(path);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdBrowseInput")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdRun")), Qt::LeftButton);
    ASSERT_EQ(desktop.messages.size(), 1u) << name;
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Error 6 Overflow in ReadInputFile.")) << name;
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("KX Corvane ReadInputFile")) << name;
    EXPECT_EQ(desktop.messages[0].explanation, explanation) << name;
  }
}

// The status panels count in the desktop's language; the log keeps its own
// words.
TEST_F(WindowLanguageTest, ThePanelsSpeakTheDesktopsLanguage) {
  const fs::path data = dir.path() / "data";
  WriteFile(data / "good.qif", Qif({"!Type:Invst", "D1/2'24", "YAcme Corp", "^", "D1/3'24",
                                     "YBeta Fund", "^"}));
  const DesktopLanguage language{QLocale(QStringLiteral("de_DE"))};
  const auto window = NewWindow();
  desktop.dialogAnswers.push_back(Q(data / "good.qif"));
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdBrowseInput")), Qt::LeftButton);
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdRun")), Qt::LeftButton);
  const std::pair<const char*, const char*> panels[] = {
      {"Lines", "Zeilen: 7"}, {"Trans", "Buch.: 2"}, {"SecPay", "Wertp.: 2"},
      {"Sorted", "QIF-Dateien: 2"}};
  for (const auto& [key, text] : panels)
    EXPECT_EQ(window->findChild<QLabel*>(QString::fromLatin1(key))->text(), QString::fromUtf8(text));
  EXPECT_NE(ReadFile(data / "good.log").find("Lines: 7\tTrans: 2\tSec: 2\r\n"), std::string::npos);
}

// What goes into files is the same in every language: the log names its
// date as the desktop does, and nothing else in it or in the security files
// depends on the language.
TEST_F(WindowLanguageTest, TheLogAndTheSecurityFilesAreTheSameUnderGermanAsUnderEnglish) {
  const fs::path data = dir.path() / "data";
  WriteFile(data / "good.qif", Qif({"!Type:Invst", "D1/2'24", "NBuy", "YAcme Corp", "Q10", "^",
                                     "D1/3'24", "NSell", "YBeta Fund", "Q5", "^"}));
  // A field before the first transaction is an error of the reading, which
  // the log records.
  WriteFile(data / "bad.qif", Qif({"!Type:Invst", "NBuy", "^"}));
  const auto runBoth = [&] {
    const auto window = NewWindow();
    for (const char* input : {"good.qif", "bad.qif"}) {
      desktop.dialogAnswers.push_back(Q(data / input));
      QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdBrowseInput")), Qt::LeftButton);
      QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdRun")), Qt::LeftButton);
    }
    std::vector<std::string> files;
    for (const char* output : {"good.log", "bad.log", "AcmeCorp.qif", "BetaFund.qif"}) {
      files.push_back(ReadFile(data / output));
      fs::remove(data / output);
    }
    return files;
  };
  std::vector<std::string> english = runBoth();
  std::vector<std::string> german;
  {
    const DesktopLanguage language{QLocale(QStringLiteral("de_DE"))};
    ASSERT_TRUE(language.ProgramTranslated());
    german = runBoth();
  }
  ASSERT_EQ(english.size(), german.size());
  EXPECT_NE(english[1].find(" in ReadInputFile."), std::string::npos); // the error line is there
  for (std::size_t file = 0; file < english.size(); ++file) {
    ASSERT_FALSE(english[file].empty()) << file;
    // The title line, the second, begins with the date and time.
    for (std::string* text : {&english[file], &german[file]}) {
      const std::size_t title = text->find("\r\n") + 2;
      if (file < 2)
        text->replace(title, text->find("KX Corvane V", title) - title, "DATE");
    }
    EXPECT_EQ(english[file], german[file]) << file;
  }
}

} // namespace
} // namespace corvane
