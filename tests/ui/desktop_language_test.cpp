#include "desktop_language.h"
#include "frm_about.h"
#include "frm_corvane.h"
#include "memory_registry.h"
#include "qt_text.h"
#include "run_fixture.h"
#include "scripted_desktop.h"
#include "securities_grid.h"
#include "temp_dir.h"
#include "translated_locales.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace corvane {
namespace {

// English, the language the program is written in, and every translated one.
std::vector<const char*> EveryLocale() {
  std::vector<const char*> locales = {"en_US"};
  locales.insert(locales.end(), kTranslatedLocales.begin(), kTranslatedLocales.end());
  return locales;
}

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
  for (const char* name : EveryLocale()) {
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

// The boxes' buttons have access keys of their own in every language, the
// desktop's Close among them as GNOME and GTK themes caption it.
TEST_F(WindowLanguageTest, EveryBoxsAccessKeysAreUniqueWithTheThemesOwnButtons) {
  WriteFile(dir.path() / "data" / "in.qif", Qif({"!Type:Invst", "D1/2'24", "YAcme Corp", "^"}));
  for (const char* name : EveryLocale()) {
    SCOPED_TRACE(name);
    const DesktopLanguage language{QLocale(QString::fromLatin1(name))};
    const auto window = NewWindow();
    desktop.dialogAnswers.push_back(Q(dir.path() / "data" / "in.qif"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdBrowseInput")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdRun")), Qt::LeftButton);
    desktop.editorStarts = false;
    desktop.questions.clear();
    desktop.answers = {std::nullopt};
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdViewLog")), Qt::LeftButton);
    ASSERT_EQ(desktop.questions.size(), 1u);
    QStringList viewLog = desktop.questions[0].answers;
    viewLog.back() = QCoreApplication::translate("QGnomeTheme", "&Close");
    const QStringList alreadyThere = {WindowText("&Leave them out"), WindowText("&Append them all"),
                                      WindowText("&End the run")};
    for (const QStringList& box : {viewLog, alreadyThere}) {
      QList<QChar> keys;
      for (const QString& caption : box)
        keys.append(AccessKey(caption));
      for (qsizetype i = 0; i < keys.size(); ++i) {
        EXPECT_FALSE(keys[i].isNull()) << box[i].toStdString();
        EXPECT_EQ(keys.count(keys[i]), 1) << box.join(QStringLiteral(", ")).toStdString();
      }
    }
  }
}

// The controls a person sees, each of which must stand whole in the window.
constexpr const char* kControls[] = {"cmdBrowseInput", "txtInputFile", "cmdExit", "cmdRun",
                                     "StatusBar1", "Label3", "Dir1", "Drive1", "Label4",
                                     "txtOutputPath", "Label1", "MSFlexGrid1", "Label2",
                                     "cmdViewLog", "OptAppend"};

// Every control stands inside the window, none over another, and every
// caption fits its control.
void ExpectWhole(const ui::frmCorvane& window) {
  std::vector<std::pair<std::string, QRect>> places;
  for (const char* name : kControls) {
    const QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    const QRect place(control->mapTo(&window, QPoint()), control->size());
    EXPECT_TRUE(window.rect().contains(place)) << name;
    for (const auto& [other, otherPlace] : places)
      EXPECT_FALSE(place.intersects(otherPlace)) << name << " over " << other;
    places.emplace_back(name, place);
  }
  ExpectCaptionsFit(window, {{"cmdRun", WindowText("&Stop")}, {"cmdViewLog", WindowText("View Log")}});
}

// The window opens whole on the screen's area without its panels, its
// captions at the desktop's font, every control whole and the grid's 14
// rows shown: in every language, at the usual font and at 16 points, on a
// large screen and on small laptop screens. Room it is given goes to the
// grid.
TEST_F(WindowLanguageTest, TheWindowOpensWholeOnEveryScreenInEveryLanguageAtEveryFont) {
  const QFont desktopFont = QApplication::font();
  const std::vector<const char*> locales = EveryLocale();
  const double pointSizes[] = {desktopFont.pointSizeF(), 12, 16};
  const QSize screens[] = {{1920, 1080}, {1366, 768}, {1280, 720}};
  constexpr int kPanel = 32; // a desktop's top bar
  for (const char* locale : locales) {
    const DesktopLanguage language{QLocale(QString::fromLatin1(locale))};
    for (const double pointSize : pointSizes) {
      QFont font = desktopFont;
      font.setPointSizeF(pointSize);
      QApplication::setFont(font);
      for (const QSize& screen : screens) {
        SCOPED_TRACE(std::string(locale) + ", " + std::to_string(pointSize) + " pt, " +
                     std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        const QRect available(0, kPanel, screen.width(), screen.height() - kPanel);
        const auto window = NewWindow();
        window->PlaceOnScreen(available);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->font().pointSizeF(), pointSize);
        EXPECT_TRUE(available.contains(window->geometry()));
        EXPECT_EQ(window->geometry().center().x(), available.center().x());
        ExpectWhole(*window);
        const auto* grid = window->findChild<ui::SecuritiesGrid*>(QStringLiteral("MSFlexGrid1"));
        // The panels' counts, once a run shows them, take no room from the grid.
        for (const Panel panel : kPanels)
          window->CounterChanged(panel, 5000);
        window->WaitingOnInput();
        QCoreApplication::processEvents();
        EXPECT_GE(grid->VisibleRows(), 14);
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible());

        const int rows = grid->VisibleRows();
        window->resize(window->size() + QSize(100, 200));
        QCoreApplication::processEvents();
        EXPECT_GT(grid->VisibleRows(), rows);
        ExpectWhole(*window);
      }
    }
  }
  QApplication::setFont(desktopFont);
}

// At the desktop's usual font the window opens as wide as drawn, and tall
// enough for the grid's rows.
TEST_F(WindowLanguageTest, AtTheUsualFontTheWindowOpensAsWideAsDrawn) {
  const auto window = NewWindow();
  window->PlaceOnScreen(QRect(0, 0, 1920, 1080));
  EXPECT_EQ(window->width(), 580);
  EXPECT_GE(window->height(), 332);
}

// A smaller window keeps every control whole; the grid and the folder list
// show fewer rows and scroll.
TEST_F(WindowLanguageTest, AWindowMadeSmallKeepsEveryControlWhole) {
  for (const char* locale : {"en_US", "nl_NL"}) {
    SCOPED_TRACE(locale);
    const DesktopLanguage language{QLocale(QString::fromLatin1(locale))};
    const auto window = NewWindow();
    window->resize(1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), window->minimumSize());
    ExpectWhole(*window);
    EXPECT_GE(window->findChild<ui::SecuritiesGrid*>(QStringLiteral("MSFlexGrid1"))->VisibleRows(), 1);
  }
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

// Every text with a count takes the singular or the plural by each
// language's own rule: French says 0 and 1 in the singular, the others 1
// alone.
TEST_F(WindowLanguageTest, ACountTakesTheSingularOrThePluralByItsLanguagesRule) {
  const char* written = "%1: %n security files written into %2";
  struct Case {
    const char* locale;
    const char* zero;
    const char* one;
    const char* two;
  };
  const Case cases[] = {
      {"en_US", "a: 0 security files written into b", "a: 1 security file written into b",
       "a: 2 security files written into b"},
      {"sw_KE", "a: 0 security files written into b", "a: 1 security file written into b",
       "a: 2 security files written into b"},
      {"de_DE", "a: 0 Wertpapierdateien in b geschrieben", "a: 1 Wertpapierdatei in b geschrieben",
       "a: 2 Wertpapierdateien in b geschrieben"},
      {"fr_FR", "a\u00a0: 0 fichier par titre écrit dans b", "a\u00a0: 1 fichier par titre écrit dans b",
       "a\u00a0: 2 fichiers par titre écrits dans b"},
      {"es_ES", "a: 0 archivos de valor escritos en b", "a: 1 archivo de valor escrito en b",
       "a: 2 archivos de valor escritos en b"},
      {"nl_NL", "a: 0 effectbestanden geschreven in b", "a: 1 effectbestand geschreven in b",
       "a: 2 effectbestanden geschreven in b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const DesktopLanguage language{QLocale(QString::fromLatin1(c.locale))};
    const auto said = [&](int n) {
      return QCoreApplication::translate("RunWords", written, nullptr, n).arg(QStringLiteral("a"), QStringLiteral("b"));
    };
    EXPECT_EQ(said(0), QString::fromUtf8(c.zero));
    EXPECT_EQ(said(1), QString::fromUtf8(c.one));
    EXPECT_EQ(said(2), QString::fromUtf8(c.two));
  }
}

// Each text with a count has its singular and its plural in every language:
// the two differ, and neither is the English.
TEST_F(WindowLanguageTest, EveryCountedTextHasItsSingularAndPluralInEveryLanguage) {
  struct Counted {
    const char* context;
    const char* text;
  };
  const Counted counted[] = {
      {"PlainWords", "The same cause kept %n more security files from being written."},
      {"RunWords", "%n transactions already in %1 were left out."},
      {"RunWords", "%1: %n security files written into %2"},
      {"RunWords", "%1: %2 of %n security files written into %3; %4 not written: %5"},
      {"RunWords", "; %n transactions already there left out"},
      {"RunWords", "Some of this run's transactions are already in the security files it appends "
                   "to: %n transactions in %1 (%2)."},
      {"RunWords", "%n files"},
      {"RunWords", "%n transactions are already in the security files they are appended to (%1), "
                   "and are appended again; --skip-duplicates leaves them out"},
      {"TakeBackWords", "%n security files in %1 hold transactions that this export does not "
                        "have, %2 in all; %3 holds %4 of them."},
      {"TakeBackWords", "%1 and %n more files go back to how they were before it."},
      {"TakeBackWords", "%n files it created are removed."},
      {"TakeBackWords", "%n files changed since the run are left alone."},
      {"TakeBackWords", "The run of %1 at %2 was taken back: %n files are as before it."},
      {"TakeBackWords", "%n files were left alone: %1."},
      {"TakeBackWords", "%1: the run of %2 at %3 taken back, %n files as before it"},
      {"TakeBackWords", "%1: written anew, %n transactions"},
      {"TakeBackWords", "%1: replaced, holding %n transactions this export does not have"},
      {"TakeBackWords", "%1: appended, %n transactions"},
  };
  for (const char* locale : EveryLocale()) {
    const DesktopLanguage language{QLocale(QString::fromLatin1(locale))};
    for (const Counted& c : counted) {
      SCOPED_TRACE(std::string(locale) + ": " + c.text);
      const QString one = QCoreApplication::translate(c.context, c.text, nullptr, 1);
      const QString two = QCoreApplication::translate(c.context, c.text, nullptr, 2);
      EXPECT_NE(one, two);
      if (std::string_view(locale) != "en_US") {
        EXPECT_NE(two, QString::fromUtf8(c.text).replace(QStringLiteral("%n"), QStringLiteral("2")));
      }
    }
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
      {"Lines", "Zeilen: 7"}, {"Trans", "Buchungen: 2"}, {"SecPay", "Wertpapiere: 2"},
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
