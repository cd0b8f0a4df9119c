#include "drive_list.h"
#include "folder_list.h"
#include "folder_lock.h"
#include "frm_corvane.h"
#include "keyed_status_bar.h"
#include "plain_words.h"
#include "run_fixture.h"
#include "file_size_limit.h"
#include "scratch_mount.h"
#include "scripted_desktop.h"
#include "securities_grid.h"
#include "qt_text.h"
#include "temp_dir.h"
#include "version.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <filesystem>
#include <optional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::InvestmentInput;
using testing::Q;
using testing::Qif;
using testing::ReadFile;
using testing::ScriptedDesktop;
using testing::TempDir;
using testing::WriteFile;

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// A click the way the window system delivers one: queued, reaching the
// button only when events are let through.
void PostClick(QWidget* button) {
  const QPointF centre = QRectF(button->rect()).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QCoreApplication::postEvent(button, new QMouseEvent(type, centre, button->mapToGlobal(centre),
                                                        Qt::LeftButton,
                                                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                        Qt::NoModifier));
}

class WindowTest : public ::testing::Test {
protected:
  WindowTest() { window.show(); }

  static bool MakeFolders(const TempDir& dir) {
    for (const char* folder : {"start/sub", "start/other", "vol/data/q"})
      fs::create_directories(dir.path() / folder);
    return true;
  }

  template <class Control>
  Control* Find(const char* name) {
    Control* control = window.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
  void ChooseInput(const std::string& path) {
    desktop.dialogAnswers.push_back(Q(path));
    Click("cmdBrowseInput");
  }
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
  QString Caption(const char* name) { return Find<QPushButton>(name)->text(); }
  QString Panel(const char* key) { return Find<QLabel>(key)->text(); }
  ui::FolderList* Dir1() { return Find<ui::FolderList>("Dir1"); }
  ui::DriveList* Drive1() { return Find<ui::DriveList>("Drive1"); }
  ui::SecuritiesGrid* Grid() { return Find<ui::SecuritiesGrid>("MSFlexGrid1"); }
  void ClickEntry(const QString& path, Qt::MouseButton button = Qt::LeftButton) {
    for (int row = 0; row < Dir1()->count(); ++row) {
      if (Dir1()->item(row)->data(Qt::UserRole).toString() != path)
        continue;
      const QPoint centre = Dir1()->visualItemRect(Dir1()->item(row)).center();
      QTest::mouseClick(Dir1()->viewport(), button, {}, centre);
      return;
    }
    ADD_FAILURE() << "no entry " << path.toStdString();
  }

  // Each test starts as a first start does, whatever an earlier window of
  // the test program remembered.
  static bool ForgetDialogFolder() {
    ProgramSettings().clear();
    return true;
  }
  static QSettings ProgramSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kxcorvane"),
                     QStringLiteral("kxcorvane"));
  }

  TempDir dir;
  bool made = MakeFolders(dir);
  bool forgot = ForgetDialogFolder();
  const QString start = Q(dir / "start");
  const QString volume = Q(dir / "vol");
  ScriptedDesktop desktop;
  ui::frmCorvane window{desktop, start, {QStringLiteral("/"), volume}};
};

TEST_F(WindowTest, StartsWithTheFolderItWasStartedInAndBlankProgress) {
  EXPECT_EQ(window.windowTitle(), QString::fromStdString("KX Corvane V" + VersionText()));
  EXPECT_EQ(Text("txtOutputPath"), start);
  EXPECT_EQ(Dir1()->Path(), start);
  EXPECT_EQ(Drive1()->Drive(), QStringLiteral("/"));
  EXPECT_TRUE(window.AutoPath()); // although the output box was written while loading
  EXPECT_EQ(Text("txtInputFile"), QString());
  EXPECT_TRUE(Find<QLineEdit>("txtInputFile")->isReadOnly());
  EXPECT_TRUE(Find<QLineEdit>("txtOutputPath")->isReadOnly());
  EXPECT_EQ(Caption("cmdRun"), QStringLiteral("&Run"));
  EXPECT_EQ(Caption("cmdViewLog"), QStringLiteral("About"));
  EXPECT_FALSE(Find<QCheckBox>("OptAppend")->isChecked());
  for (const char* key : {"Lines", "Trans", "SecPay", "Sorted"})
    EXPECT_EQ(Panel(key), QString()) << key;
  ASSERT_EQ(Grid()->RowCount(), 14);
  for (int row = 0; row < 14; ++row)
    EXPECT_EQ(Grid()->CellText(row, 0) + Grid()->CellText(row, 1), QString()) << row;
}

// The window can be resized and maximised; the grid's columns share its
// width.
TEST_F(WindowTest, CanBeResizedAndMaximisedAndTheGridsColumnsShareItsWidth) {
  EXPECT_LT(window.minimumSize().width(), window.maximumSize().width());
  EXPECT_LT(window.minimumSize().height(), window.maximumSize().height());
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  const int rows = Grid()->VisibleRows();
  window.showMaximized();
  QCoreApplication::processEvents();
  EXPECT_GT(Grid()->VisibleRows(), rows);
  EXPECT_LE(std::abs(Grid()->columnWidth(0) - Grid()->columnWidth(1)), 1);
  EXPECT_GE(Grid()->columnWidth(0) + Grid()->columnWidth(1), Grid()->viewport()->width() - 1);
}

TEST_F(WindowTest, TabsThroughTheControlsInTheirOrder) {
  const char* order[] = {"cmdBrowseInput", "txtInputFile", "cmdExit",     "cmdRun",
                         "Dir1",           "Drive1",       "txtOutputPath", "MSFlexGrid1",
                         "cmdViewLog",     "OptAppend"};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget* next = Find<QWidget>(order[i - 1])->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus || !next->isVisible())
      next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName().toStdString(), order[i]) << "after " << order[i - 1];
  }
}

TEST_F(WindowTest, TheFirstInputChoiceMovesTheOutputFolderAndALaterOneDoesNot) {
  ChooseInput(dir / "vol/data/q/in.qif");
  EXPECT_EQ(Text("txtInputFile"), Q(dir / "vol/data/q/in.qif"));
  EXPECT_EQ(Dir1()->Path(), Q(dir / "vol/data/q"));
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "vol/data/q"));
  EXPECT_EQ(Drive1()->Drive(), volume);
  EXPECT_FALSE(window.AutoPath());

  ChooseInput(dir / "start/other/b.qif");
  EXPECT_EQ(Text("txtInputFile"), Q(dir / "start/other/b.qif"));
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "vol/data/q"));
  EXPECT_EQ(Drive1()->Drive(), volume);

  ASSERT_EQ(desktop.dialogs.size(), 2u);
  EXPECT_EQ(desktop.dialogs[0].title, QStringLiteral("Select QIF input file to be sorted"));
  EXPECT_EQ(desktop.dialogs[0].filters,
            QStringList({"QIF (*.qif)", "Text (*.txt)", "All (*.*)"}));
  EXPECT_EQ(desktop.dialogs[0].offered, QString());
  EXPECT_EQ(desktop.dialogs[1].offered, Q(dir / "vol/data/q/in.qif"));
}

TEST_F(WindowTest, AFolderOpenedByHandFirstStaysTheOutputFolder) {
  ClickEntry(Q(dir / "start/sub"));
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "start/sub"));
  EXPECT_FALSE(window.AutoPath());

  ChooseInput(dir / "vol/data/q/in.qif");
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "start/sub"));
  EXPECT_EQ(Drive1()->Drive(), QStringLiteral("/"));
}

TEST_F(WindowTest, AChoiceInTheShownFolderLeavesTheNextChoiceFreeToMoveIt) {
  ChooseInput(dir / "start/here.qif");
  EXPECT_EQ(Text("txtOutputPath"), start);
  EXPECT_TRUE(window.AutoPath());

  ChooseInput(dir / "vol/data/q/in.qif");
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "vol/data/q"));
}

TEST_F(WindowTest, ACancelledDialogChangesNothing) {
  desktop.dialogAnswers.push_back(QString());
  Click("cmdBrowseInput");
  EXPECT_EQ(Text("txtInputFile"), QString());
  EXPECT_EQ(Text("txtOutputPath"), start);
  EXPECT_TRUE(window.AutoPath());

  ChooseInput(dir / "start/here.qif");
  desktop.dialogAnswers.push_back(QString());
  Click("cmdBrowseInput");
  EXPECT_EQ(Text("txtInputFile"), Q(dir / "start/here.qif"));
  EXPECT_EQ(desktop.dialogs.back().offered, Q(dir / "start/here.qif"));
}

// The settings live in the test program's own folder (see its main); a
// window made anew stands for the next start of the program.
TEST_F(WindowTest, TheDialogOpensInTheFolderOfTheFileChosenInAnEarlierStart) {
  ChooseInput(dir / "vol/data/q/in.qif");
  EXPECT_TRUE(QFileInfo(ProgramSettings().fileName()).isFile());
  const auto offeredAtNextStart = [&] {
    ScriptedDesktop next;
    ui::frmCorvane again{next, start, {QStringLiteral("/")}};
    QTest::mouseClick(again.findChild<QPushButton*>(QStringLiteral("cmdBrowseInput")), Qt::LeftButton);
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("txtOutputPath"))->text(), start)
        << "the folder list starts where it always did";
    return next.dialogs.at(0).offered;
  };
  EXPECT_EQ(offeredAtNextStart(), Q(dir / "vol/data/q"));
  fs::remove_all(dir / "vol/data");
  EXPECT_EQ(offeredAtNextStart(), QString()) << "a folder that is gone: the first start's dialog";
}

// A file the desktop opens with the program follows the same rule.
TEST_F(WindowTest, AFileGivenAtStartIsTakenAsIfChosenInTheDialog) {
  window.TakeInputFile(Q(dir / "vol/data/q/in.qif"));
  EXPECT_EQ(Text("txtInputFile"), Q(dir / "vol/data/q/in.qif"));
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "vol/data/q"));
  ChooseInput(dir / "start/b.qif");
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "vol/data/q"));
  EXPECT_EQ(desktop.dialogs[0].offered, Q(dir / "vol/data/q/in.qif"));
}

// A file named on the command line that is not there is never taken: the
// window says so at start, naming it, and the output folder stays put.
TEST_F(WindowTest, AFileGivenAtStartThatIsNotThereIsSaidAndNotTaken) {
  struct Case {
    const char* what;
    std::string path;
    std::string fact;
  };
  const std::string missing = dir / "vol/data/q/missing.qif";
  const std::string nowhere = dir / "vol/nowhere/a.qif";
  const std::string folder = dir / "vol/data/q";
  const std::vector<Case> cases = {
      {"missing", missing, "The input " + missing + " does not exist."},
      {"in a missing folder", nowhere,
       "The input " + nowhere + " does not exist: there is no folder " + (dir / "vol/nowhere") + "."},
      {"a folder", folder, "The input " + folder + " is a folder, not a file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    desktop.messages.clear();
    window.TakeStartFile(Q(c.path));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, Q(c.fact));
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("KXCorvane"));
    EXPECT_TRUE(desktop.messages[0].explanation.contains(QStringLiteral("command line")));
    EXPECT_EQ(Text("txtInputFile"), QString());
    EXPECT_EQ(Text("txtOutputPath"), start);
    EXPECT_TRUE(window.AutoPath());
  }

  desktop.messages.clear();
  WriteFile(dir / "vol/data/q/in.qif", "");
  window.TakeStartFile(Q(dir / "vol/data/q/in.qif"));
  EXPECT_TRUE(desktop.messages.empty()) << "a file that is there is taken without a word";
  EXPECT_EQ(Text("txtInputFile"), Q(dir / "vol/data/q/in.qif"));
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "vol/data/q"));
}

TEST_F(WindowTest, AFileInTheRootFolderOpensTheRootFolder) {
  ChooseInput("/x.qif");
  EXPECT_EQ(Dir1()->Path(), QStringLiteral("/"));
  EXPECT_EQ(Text("txtOutputPath"), QStringLiteral("/"));
  EXPECT_EQ(Drive1()->Drive(), QStringLiteral("/"));
}

TEST_F(WindowTest, ADriveOpensTheFolderLastOpenedOnIt) {
  Drive1()->setCurrentIndex(Drive1()->findData(volume));
  EXPECT_EQ(Dir1()->Path(), volume); // its root at first
  EXPECT_EQ(Text("txtOutputPath"), volume);
  EXPECT_FALSE(window.AutoPath());

  ClickEntry(Q(dir / "vol/data"));
  Drive1()->setCurrentIndex(Drive1()->findData(QStringLiteral("/")));
  EXPECT_EQ(Text("txtOutputPath"), start);
  Drive1()->setCurrentIndex(Drive1()->findData(volume));
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "vol/data"));
}

TEST_F(WindowTest, TheFolderListOpensOnAnyClickAndOnEnterButNotOnArrowKeys) {
  ClickEntry(Q(dir / "start/sub"), Qt::RightButton);
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "start/sub"));

  ClickEntry(start); // the folder above
  EXPECT_EQ(Text("txtOutputPath"), start);

  Dir1()->setFocus();
  QTest::keyClick(Dir1(), Qt::Key_Down);
  QTest::keyClick(Dir1(), Qt::Key_Down);
  EXPECT_EQ(Text("txtOutputPath"), start);
  EXPECT_EQ(Dir1()->HighlightedPath(), Q(dir / "start/sub"));
  QTest::keyClick(Dir1(), Qt::Key_Return);
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "start/sub"));
}

TEST_F(WindowTest, ADoubleClickOpensOneFolderNotTwo) {
  ClickEntry(Q(dir / "start/other"));
  ClickEntry(start);
  const int row = Dir1()->currentRow() + 2; // "sub", after "other"
  const QPoint centre = Dir1()->visualItemRect(Dir1()->item(row)).center();
  // As the window system delivers a double click: press, release, then a
  // double click in place of the second press, and its release.
  QTest::mouseClick(Dir1()->viewport(), Qt::LeftButton, {}, centre);
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, centre, Dir1()->viewport()->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Dir1()->viewport(), &doubleClick);
  QTest::mouseRelease(Dir1()->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "start/sub"));
}

// The folder list hears of the renaming from the system's file
// notifications; the test fails only when it never does. Had the box moved
// with the list, the next run would write into a folder nobody chose.
TEST_F(WindowTest, WhenTheOutputFolderIsRenamedTheBoxKeepsItAndSaysItIsGone) {
  WriteFile(dir / "start/in.qif", "!Type:Invst\r\nD1/2'24\r\nYAcme\r\n^\r\n");
  ChooseInput(dir / "start/in.qif");
  ClickEntry(Q(dir / "start/sub"));
  ASSERT_EQ(Text("txtOutputPath"), Q(dir / "start/sub"));
  QSignalSpy gone{Dir1(), &ui::FolderList::OpenFolderGone};
  fs::rename(dir.path() / "start/sub", dir.path() / "start/renamed");
  ASSERT_TRUE(gone.wait(10000));
  EXPECT_EQ(Dir1()->Path(), start) << "the list may show the folder above";
  QLineEdit* box = Find<QLineEdit>("txtOutputPath");
  EXPECT_EQ(box->text(), Q(dir / "start/sub"));
  EXPECT_TRUE(box->toolTip().contains(QStringLiteral("no longer exists"))) << box->toolTip().toStdString();
  EXPECT_EQ(box->accessibleDescription(), box->toolTip());

  Click("cmdRun");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_TRUE(desktop.messages[0].explanation.startsWith(QStringLiteral("The output folder ") + Q(dir / "start/sub") +
                              QStringLiteral(" does not exist.")))
      << desktop.messages[0].explanation.toStdString();
  EXPECT_FALSE(fs::exists(dir.path() / "start/Acme.qif")) << "nothing is written elsewhere";
  EXPECT_FALSE(fs::exists(dir.path() / "start/in.log"));

  ClickEntry(start);
  EXPECT_EQ(box->text(), start) << "choosing the folder the list shows is a choice";
  EXPECT_TRUE(box->toolTip().isEmpty());
}

class WindowRunTest : public WindowTest {
protected:
  void UseInput(const std::string& bytes) {
    WriteFile(data / "in.qif", bytes);
    ChooseInput(data / "in.qif");
  }
  std::string Log() const { return ReadFile(data / "in.log"); }

  const fs::path data = dir.path() / "vol/data";
};

// An export that ends inside a transaction is sorted, then a box names its
// last line; transactions that name no security are told beside their count.
TEST_F(WindowRunTest, AnExportCutShortIsToldAfterTheRunAndCashMovesBesideTheCount) {
  UseInput("!Type:Invst\r\nD1/1'24\r\nNXIn\r\nT500\r\n^\r\nD1/2'24\r\nNBuy\r\nYAcme\r\nQ5\r\nT1,2");
  Click("cmdRun");
  EXPECT_TRUE(fs::exists(data / "Acme.qif"));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
  EXPECT_EQ(desktop.messages[0].text,
            QStringLiteral("The input ") + Q(data / "in.qif") +
                QStringLiteral(" may have been cut short: its last transaction has no \"^\" line "
                               "to end it, and the file ends at line 10, \"T1,2\"."));
  EXPECT_EQ(Find<QLabel>("Trans")->toolTip(),
            QStringLiteral("investment transactions that name no security and so are in no "
                           "security file (no Y line: cash moved in or out, interest, fees): 1"));

  UseInput(InvestmentInput(1));
  Click("cmdRun");
  EXPECT_EQ(desktop.messages.size(), 1u) << "a whole export says nothing more";
  EXPECT_EQ(Find<QLabel>("Trans")->toolTip(), QString());
}

TEST_F(WindowRunTest, ARunShowsItsProgressWritesItsFilesAndOpensItsLog) {
  UseInput(Qif({"!Type:Bank", "D1/1'24", "^"}) + InvestmentInput(2));
  EXPECT_EQ(Text("txtOutputPath"), Q(data.string()));
  Click("cmdRun");

  EXPECT_EQ(Panel("Lines"), QStringLiteral("Lines: 14"));
  EXPECT_EQ(Panel("Trans"), QStringLiteral("Trans: 2"));
  EXPECT_EQ(Panel("SecPay"), QStringLiteral("Sec: 2"));
  EXPECT_EQ(Panel("Sorted"), QStringLiteral("QIF files: 2"));
  EXPECT_EQ(Grid()->CellText(0, 0), QStringLiteral("Fund 1"));
  EXPECT_EQ(Grid()->CellText(1, 1), QStringLiteral("Fund2.qif"));
  EXPECT_EQ(Grid()->RowCount(), 14);
  EXPECT_TRUE(fs::exists(data / "Fund1.qif"));
  EXPECT_TRUE(fs::exists(data / "Fund2.qif"));
  EXPECT_EQ(CountOf(Log(), "Processing Log"), 1);

  EXPECT_EQ(Caption("cmdRun"), QStringLiteral("&Run"));
  EXPECT_EQ(Caption("cmdViewLog"), QStringLiteral("View Log"));
  EXPECT_TRUE(Find<QPushButton>("cmdViewLog")->isEnabled());
  Click("cmdViewLog");
  EXPECT_EQ(desktop.editedFiles, QStringList({Q(data / "in.log")}));
  EXPECT_EQ(desktop.aboutBoxes, 0);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(WindowRunTest, TheAboutButtonShowsTheAboutBoxUntilTheFirstRun) {
  Click("cmdViewLog");
  EXPECT_EQ(desktop.aboutBoxes, 1);
  EXPECT_TRUE(desktop.editedFiles.isEmpty());
}

// A desktop without a text editor: the box names the log and offers the
// file manager and the clipboard, and the ways that failed are left out of
// the next box.
TEST_F(WindowRunTest, WithoutATextEditorViewLogOffersTheFolderOrThePath) {
  UseInput(InvestmentInput(1));
  Click("cmdRun");
  desktop.editorStarts = false;
  const QString log = Q(data / "in.log");
  const QStringList both = {QStringLiteral("Open &Folder"), QStringLiteral("Copy &Path")};
  struct Case {
    const char* what;
    bool fileManagerStarts;
    bool clipboardTakes;
    std::deque<std::optional<int>> answers;
    std::vector<QStringList> offered;
    QStringList opened;
    QStringList copied;
    bool saidNeither;
  };
  const std::vector<Case> cases = {
      {"closed", true, true, {std::nullopt}, {both}, {}, {}, false},
      {"the folder opened", true, true, {0}, {both}, {Q(data)}, {}, false},
      {"the path copied", true, true, {1}, {both}, {}, {log}, false},
      {"no file manager, then copied", false, true, {0, 0}, {both, {both[1]}}, {Q(data)}, {log}, false},
      {"neither", false, false, {1, 0}, {both, {both[0]}}, {Q(data)}, {log}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    desktop.fileManagerStarts = c.fileManagerStarts;
    desktop.clipboardTakes = c.clipboardTakes;
    desktop.answers = c.answers;
    desktop.questions.clear();
    desktop.openedFolders.clear();
    desktop.copiedTexts.clear();
    desktop.messages.clear();
    Click("cmdViewLog");
    ASSERT_EQ(desktop.questions.size(), c.offered.size());
    for (std::size_t box = 0; box < c.offered.size(); ++box) {
      const ui::BoxQuestion& question = desktop.questions[box];
      EXPECT_EQ(question.answers, c.offered[box] + QStringList{QStringLiteral("Close")}) << box;
      EXPECT_EQ(question.cancel, question.answers.size() - 1) << "Esc closes";
      EXPECT_TRUE(question.message.text.contains(log)) << box;
      EXPECT_EQ(question.message.title, QStringLiteral("KXCorvane")) << box;
      // The advice names only the ways the box offers.
      const QString advice = question.message.explanation;
      EXPECT_EQ(advice.contains(QStringLiteral("file manager")), question.answers.contains(both[0])) << box;
      EXPECT_EQ(advice.contains(QStringLiteral("copy the log's path"), Qt::CaseInsensitive),
                question.answers.contains(both[1]))
          << box;
    }
    EXPECT_TRUE(desktop.questions[0].message.text.startsWith(QStringLiteral("No text editor")));
    EXPECT_EQ(desktop.openedFolders, c.opened);
    EXPECT_EQ(desktop.copiedTexts, c.copied);
    ASSERT_EQ(desktop.messages.size(), c.saidNeither ? 1u : 0u);
    if (c.saidNeither) {
      EXPECT_TRUE(desktop.messages[0].text.contains(log));
    }
  }
}

TEST_F(WindowRunTest, StopClickedWhileReadingEndsTheRunWithoutSecurityFiles) {
  UseInput(InvestmentInput(3));
  PostClick(Find<QPushButton>("cmdRun")); // reaches the button at the first pump
  Click("cmdRun");

  EXPECT_FALSE(fs::exists(data / "Fund1.qif"));
  EXPECT_EQ(CountOf(Log(), "Processing Log"), 1);
  EXPECT_EQ(CountOf(Log(), "Lines:"), 1);
  EXPECT_EQ(CountOf(Log(), "Security"), 0);
  EXPECT_EQ(Panel("Lines"), QStringLiteral("Lines: 1")); // the first pump follows the header
  EXPECT_EQ(Panel("Trans"), QString());
  EXPECT_EQ(Panel("Sorted"), QString());
  EXPECT_EQ(Caption("cmdRun"), QStringLiteral("&Run"));
  EXPECT_TRUE(Find<QPushButton>("cmdViewLog")->isEnabled());
}

TEST_F(WindowRunTest, TheNextRunBringsTheGridBackToFourteenEmptyRows) {
  UseInput(InvestmentInput(20));
  Click("cmdRun");
  ASSERT_EQ(Grid()->RowCount(), 20);
  EXPECT_EQ(Grid()->CellText(19, 0), QStringLiteral("Fund 20"));
  EXPECT_EQ(Grid()->CellText(19, 1), QStringLiteral("Fund20.qif"));

  ChooseInput(data / "missing.qif");
  Click("cmdRun");
  ASSERT_EQ(Grid()->RowCount(), 14);
  for (int row = 0; row < 14; ++row)
    EXPECT_EQ(Grid()->CellText(row, 0) + Grid()->CellText(row, 1), QString()) << row;
  EXPECT_EQ(Panel("Lines"), QStringLiteral("Lines:"));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Error 53 File not found\nin OpenFiles module."));
  EXPECT_EQ(desktop.messages[0].title, QStringLiteral("KXCorvane"));
  EXPECT_FALSE(Find<QPushButton>("cmdViewLog")->isEnabled());
}

// An output folder that takes no new file, though its log and a security
// file in it can be written: one box names the folder and how many files
// the same cause kept, the panel counts the files written, and each row
// says why its file was not written.
TEST_F(WindowRunTest, AFolderThatTakesNoNewFileIsToldOnceAndEveryRowSaysSo) {
  const fs::path locked = dir.path() / "locked";
  const std::string acme = Qif({"!Type:Invst", "D0", "YFund 1", "^"});
  testing::ReadOnlyFolder folder(locked.string(), {{"in.log", ""}, {"Fund1.qif", acme}},
                                 {"in.log", "Fund1.qif"});
  if (!folder.ready())
    GTEST_SKIP() << "cannot make a read-only folder here";
  UseInput(InvestmentInput(3));
  Dir1()->SetPath(Q(locked));
  desktop.answers.push_back(1); // replace Fund1.qif, as asked before
  Click("cmdRun");

  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Error 70 Access denied\nin WriteQIF module."));
  EXPECT_EQ(Panel("Sorted"), QStringLiteral("QIF files: 0"));
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(Grid()->CellData(row, 1, Qt::ToolTipRole).toString().startsWith(
        QStringLiteral("Not written: the output folder ")));
    EXPECT_EQ(Grid()->CellData(row, 1, Qt::AccessibleDescriptionRole),
              Grid()->CellData(row, 1, Qt::ToolTipRole));
    EXPECT_FALSE(Grid()->CellData(row, 1, Qt::DecorationRole).isNull());
  }
  EXPECT_TRUE(Grid()->CellData(3, 1, Qt::AccessibleDescriptionRole).isNull());
  EXPECT_EQ(ReadFile(locked / "Fund1.qif"), acme);
  EXPECT_EQ(CountOf(ReadFile(locked / "in.log"), "Error processing Fund"), 3);

  // Below the box, what the words make of the engine's one report of it,
  // with its count of the files the same cause kept.
  const auto [report, request] = testing::FirstMessageOfRun((data / "in.qif").string(), locked.string());
  EXPECT_EQ(report.further, 2);
  EXPECT_EQ(desktop.messages[0].explanation, locale::PlainWords::WindowExplanation(report, request));
}

// A file whose name begins with a dot is written, and its row says that a
// file manager will not show it.
TEST_F(WindowRunTest, AFileThatFileManagersHideSaysSo) {
  UseInput(Qif({"!Type:Invst", "D1", "Y..", "^", "D2", "YFund", "^"}));
  Click("cmdRun");

  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(fs::exists(data / ".qif"));
  EXPECT_EQ(Grid()->CellData(0, 1, Qt::ToolTipRole).toString(),
            QStringLiteral(".qif begins with a dot, so file managers hide it unless told to show "
                           "hidden files."));
  EXPECT_FALSE(Grid()->CellData(0, 1, Qt::DecorationRole).isNull());
  EXPECT_TRUE(Grid()->CellData(1, 1, Qt::AccessibleDescriptionRole).isNull());
  EXPECT_TRUE(Grid()->CellData(1, 1, Qt::DecorationRole).isNull());
}

// Appending the same export again asks once, before any file is written,
// and leaving the records out keeps every file as it was; appending them
// all is still one click away.
TEST_F(WindowRunTest, AppendingAnExportAgainAsksOnceAndLeavesItsRecordsOutByDefault) {
  UseInput(InvestmentInput(2));
  Find<QCheckBox>("OptAppend")->setChecked(true);
  Click("cmdRun");
  EXPECT_TRUE(desktop.questions.empty()) << "nothing was there yet";
  const std::string fund1 = ReadFile(data / "Fund1.qif");

  Click("cmdRun");
  ASSERT_EQ(desktop.questions.size(), 1u);
  const ui::BoxQuestion& question = desktop.questions[0];
  EXPECT_EQ(question.message.text, QStringLiteral("Some of this run's transactions are already in the "
                                          "security files it appends to: 2 transactions in 2 "
                                          "files (Fund1.qif: 1 of 1)."));
  EXPECT_TRUE(question.message.explanation.contains(QStringLiteral("the same purchase made in two accounts")));
  EXPECT_EQ(question.answers, QStringList({QStringLiteral("&Leave them out"),
                                           QStringLiteral("&Append them all"),
                                           QStringLiteral("&End the run")}));
  EXPECT_EQ(question.preferred, 0);
  EXPECT_EQ(question.cancel, 2);
  EXPECT_EQ(ReadFile(data / "Fund1.qif"), fund1);
  EXPECT_EQ(CountOf(Log(), "Left out 1 transaction already in Fund1.qif"), 1);
  EXPECT_EQ(Grid()->CellData(0, 1, Qt::ToolTipRole).toString(),
            QStringLiteral("Every transaction of this security was already in Fund1.qif, which "
                           "was left as it was."));
  EXPECT_EQ(Panel("Sorted"), QStringLiteral("QIF files: 0")) << "no file changed";

  desktop.answers = {1};
  Click("cmdRun");
  EXPECT_EQ(ReadFile(data / "Fund1.qif"), fund1 + Qif({"D1/1'24", "NBuy", "YFund 1", "Q10", "^"}));
  desktop.answers = {std::nullopt};
  Click("cmdRun");
  EXPECT_EQ(CountOf(ReadFile(data / "Fund1.qif"), "D1/1'24"), 2) << "the run ended unwritten";
}

// Writing anew over files that hold transactions the export does not have
// is asked about first; Enter and Esc keep every file as it was. A re-run
// of the same export replaces nothing it would not write again, unasked.
TEST_F(WindowRunTest, WritingAnewOverGatheredTransactionsAsksFirst) {
  UseInput(InvestmentInput(2));
  Click("cmdRun");
  const std::string fund1 = ReadFile(data / "Fund1.qif");
  const std::string fund2 = ReadFile(data / "Fund2.qif");
  const std::string later = Qif({"D2/1'24", "NBuy", "YFund 1", "Q10", "^"});
  UseInput(Qif({"!Type:Invst"}) + later + Qif({"D1/2'24", "NBuy", "YFund 2", "Q10", "^"}));
  const std::string header = "!Type:Invst\r\n";
  struct Case {
    const char* what;
    std::optional<int> answer; // nothing: Enter
    std::string fund1;
  };
  const std::vector<Case> cases = {
      {"Enter", std::nullopt, fund1},
      {"end the run", 2, fund1},
      {"append instead", 0, fund1 + later},
      {"replace them", 1, header + later},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(data / "Fund1.qif", fund1);
    desktop.questions.clear();
    desktop.answers.clear();
    if (c.answer)
      desktop.answers.push_back(*c.answer);
    Click("cmdRun");
    ASSERT_GE(desktop.questions.size(), 1u);
    const ui::BoxQuestion& question = desktop.questions[0];
    EXPECT_EQ(question.message.text,
              Q("1 security file in " + data.string() + " holds transactions that this export "
                "does not have, 1 in all; Fund1.qif holds 1 of them."));
    EXPECT_TRUE(question.message.explanation.contains(QStringLiteral("Undo Last Run")));
    EXPECT_EQ(question.answers, QStringList({QStringLiteral("&Append instead"),
                                             QStringLiteral("&Replace them"),
                                             QStringLiteral("&End the run")}));
    EXPECT_EQ(question.preferred, 2) << "Enter replaces nothing";
    EXPECT_EQ(question.cancel, 2) << "nor does Esc";
    EXPECT_EQ(ReadFile(data / "Fund1.qif"), c.fund1);
    EXPECT_EQ(ReadFile(data / "Fund2.qif"), fund2);
  }

  desktop.questions.clear();
  Click("cmdRun");
  EXPECT_TRUE(desktop.questions.empty()) << "the same export again";
}

// Undo Last Run is enabled only while the folder in the output box has a
// run to take back; it asks first, naming the run, then takes it back and
// says so in the grid and one box.
TEST_F(WindowRunTest, UndoLastRunTakesTheRunBackAfterAsking) {
  auto* undo = Find<QPushButton>("cmdUndo");
  UseInput(InvestmentInput(2));
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_EQ(undo->toolTip(),
            QStringLiteral("No run into the folder in the output box can be taken back."));
  EXPECT_FALSE(undo->accessibleDescription().isEmpty());
  WriteFile(data / "Fund1.qif", "!Type:Invst\r\nD0\r\nYFund 1\r\n^\r\n");
  const std::string before = ReadFile(data / "Fund1.qif");
  desktop.answers = {1}; // replace
  Click("cmdRun");
  ASSERT_NE(ReadFile(data / "Fund1.qif"), before);
  ASSERT_TRUE(undo->isEnabled());
  EXPECT_TRUE(undo->toolTip().isEmpty());

  desktop.questions.clear();
  desktop.answers = {std::nullopt}; // Esc keeps the run
  Click("cmdUndo");
  ASSERT_EQ(desktop.questions.size(), 1u);
  const QString question = desktop.questions[0].message.text;
  EXPECT_TRUE(question.startsWith(QStringLiteral("Take back the run of "))) << question.toStdString();
  EXPECT_TRUE(question.endsWith(QStringLiteral(
      " over in.qif? Fund1.qif goes back to how it was before it. 1 file it created is removed.")))
      << question.toStdString();
  EXPECT_NE(ReadFile(data / "Fund1.qif"), before);

  desktop.answers = {0};
  Click("cmdUndo");
  EXPECT_EQ(ReadFile(data / "Fund1.qif"), before);
  EXPECT_FALSE(fs::exists(data / "Fund2.qif"));
  EXPECT_FALSE(undo->isEnabled()) << "nothing more to take back";
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_TRUE(desktop.messages.back().text.endsWith(QStringLiteral("2 files are as before it.")))
      << desktop.messages.back().text.toStdString();
  EXPECT_EQ(Grid()->CellText(0, 1), QStringLiteral("Fund1.qif"));
  EXPECT_EQ(Grid()->CellData(0, 1, Qt::ToolTipRole).toString(),
            QStringLiteral("Taken back: as before the run."));
  EXPECT_EQ(Grid()->CellData(1, 1, Qt::ToolTipRole).toString(),
            QStringLiteral("Taken back: removed, as the run had created it."));
  EXPECT_NE(Log().find("files as before it\r\n"), std::string::npos);
}

// While another run writes into the output folder, the window's run does
// not open its files: it says which run, and writes nothing.
TEST_F(WindowRunTest, ARunIntoAFolderAnotherRunWritesIntoIsRefused) {
  UseInput(InvestmentInput(1));
  FolderLock other;
  ASSERT_EQ(other.TryLock(data.string()), FolderLock::Outcome::Held);
  Click("cmdRun");

  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Error 75 Folder in use\nin OpenFiles module."));
  EXPECT_TRUE(desktop.messages[0].explanation.startsWith(
      Q("Another run, " + FolderLock::HolderOf(data.string()).program + " (process " +
        std::to_string(::getpid()) + "), is writing into the output folder " + data.string() +
        ".\n\nNothing was written.")))
      << desktop.messages[0].explanation.toStdString();
  EXPECT_FALSE(fs::exists(data / "in.log"));
  EXPECT_FALSE(fs::exists(data / "Fund1.qif"));

  other.Release();
  Click("cmdRun");
  EXPECT_TRUE(fs::exists(data / "Fund1.qif")) << "the lock ends with its holder";
}

TEST_F(WindowRunTest, ARunWithNoInputChosenSaysToChooseOne) {
  Click("cmdRun");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Error 53 File not found\nin OpenFiles module."));
  EXPECT_EQ(desktop.messages[0].explanation,
            QStringLiteral("No input file is chosen.\n\n"
                           "Choose the file to sort with Input file, then press Run."));
}

// The program may be ended while a security file's message waits for the
// user: that file is then exactly as it was before the run, whether it was
// being written anew or appended to.
TEST_F(WindowRunTest, ExitWhileASecurityFilesMessageShowsLeavesTheFileAsItWas) {
  std::string input = Qif({"!Type:Invst"});
  for (int n = 1; n <= 600; ++n)
    input += Qif({"D" + std::to_string(n), "YBig Fund", "MA memo long enough to fill pages"});
  UseInput(input);
  const std::string old = Qif({"!Type:Invst", "D0", "YBig Fund", "^"});
  desktop.onMessage = [this] { Click("cmdExit"); };

  for (const bool append : {false, true}) {
    SCOPED_TRACE(append ? "appending" : "anew");
    WriteFile(data / "BigFund.qif", old);
    Find<QCheckBox>("OptAppend")->setChecked(append);
    desktop.answers = {1}; // written anew: replace it, as asked before
    {
      testing::FileSizeLimit full(16 * 1024); // less than Big Fund's records
      EXPECT_EXIT(Click("cmdRun"), ::testing::ExitedWithCode(0), "");
    }
    EXPECT_EQ(ReadFile(data / "BigFund.qif"), old);
    EXPECT_EQ(testing::FilesIn(data), (std::set<std::string>{"BigFund.qif", "in.log", "in.qif", "q"}))
        << "no replacement left behind";
    // A full disk is told once for all the files it keeps from being
    // written, so its box comes after the stage has tried them all.
    EXPECT_TRUE(Log().ends_with("Error processing BigFund data.\r\n"))
        << "the log keeps its whole lines";
  }
}

// A click that waited while the button read "Stop" must not start a second
// run once the first has ended: here the input has no investment section,
// so the run lets no event through until it is over.
TEST_F(WindowRunTest, AClickMadeWhileTheRunLetNoEventsThroughStartsNoSecondRun) {
  UseInput(Qif({"!Type:Bank", "D1/1'24", "T5.00", "^"}));
  PostClick(Find<QPushButton>("cmdRun"));
  Click("cmdRun");
  QCoreApplication::processEvents();
  EXPECT_EQ(CountOf(Log(), "Processing Log"), 1);

  Click("cmdRun"); // a click made after the run is a new run
  EXPECT_EQ(CountOf(Log(), "Processing Log"), 2);
}

// Exit, or the window's close box, ends the program at once in the middle of
// a run: while it reads, and while its input keeps it waiting (a named pipe
// nobody writes to). The log keeps what was written before; the reading
// never finished, and no security file was begun.
TEST_F(WindowRunTest, ExitOrTheCloseBoxEndsTheProgramAtOnceKeepingTheLogWrittenSoFar) {
  struct Case {
    const char* what;
    bool silentPipe;
    bool closeBox;
  };
  const Case cases[] = {
      {"Exit while the run reads", false, false},
      {"Exit while the input keeps the run waiting", true, false},
      {"the close box while the run reads", false, true},
      {"the close box while the input keeps the run waiting", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(data / "in.qif");
    fs::remove(data / "in.log");
    if (c.silentPipe) {
      ASSERT_EQ(::mkfifo((data / "in.qif").c_str(), 0600), 0);
      ChooseInput(data / "in.qif");
    } else {
      UseInput(InvestmentInput(3));
    }
    EXPECT_EXIT(
        {
          if (c.closeBox)
            QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
          else
            PostClick(Find<QPushButton>("cmdExit"));
          Click("cmdRun");
        },
        ::testing::ExitedWithCode(0), "");
    const std::string log = Log();
    EXPECT_EQ(CountOf(log, "InputFile= "), 1);
    EXPECT_EQ(CountOf(log, "OutFilePath= "), 1);
    EXPECT_EQ(CountOf(log, "Lines:"), 0);
    EXPECT_FALSE(fs::exists(data / "Fund1.qif"));
  }
}

} // namespace
} // namespace corvane
