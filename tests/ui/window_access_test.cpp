/*
 * Checks the main window, its about box and its status bar as a user and a screen reader meet
 * them: accessible roles, names and descriptions, the order Tab and access keys give the focus,
 * and how dropped files are taken. Each fixture test builds a fresh window over a temporary folder
 * that holds start, start/sub and data, with a scripted desktop that answers the file dialog and
 * records messages. UseInput writes a QIF file and picks it through the browse button, and Run
 * presses Run, so every step goes through the controls. Code that must act mid-run is queued with
 * WhileRunning and fires at the run's first event pump.
 */
#include "folder_list.h"
#include "frm_about.h"
#include "frm_corvane.h"
#include "memory_registry.h"
#include "qt_text.h"
#include "run_fixture.h"
#include "scripted_desktop.h"
#include "securities_grid.h"
#include "temp_dir.h"

#include <QAccessible>
#include <QImage>
#include <QApplication>
#include <QHelpEvent>
#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::InvestmentInput;
using testing::Q;
using testing::Qif;
using testing::ScriptedDesktop;
using testing::TempDir;
using testing::WriteFile;

// Every control that takes the focus, in the order Tab visits them.
const char* const kTabOrder[] = {"cmdBrowseInput", "txtInputFile",  "cmdExit",     "cmdRun",
                                 "Dir1",           "Drive1",        "txtOutputPath", "MSFlexGrid1",
                                 "cmdViewLog",     "OptAppend"};

// The interface a screen reader queries for `object`; the tests read its role, texts, state and
// table view from it.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString Name(QAccessibleInterface* face) { return face->text(QAccessible::Name); }

// Runs `during` at the run's first event pump, while the run reads.
void WhileRunning(const std::function<void()>& during) { QTimer::singleShot(0, during); }

// The members are declared dir, desktop, window, so the window is destroyed first, before the
// desktop it was given and the folder it works in.
class WindowAccessTest : public ::testing::Test {
protected:
  WindowAccessTest() {
    fs::create_directories(dir.path() / "start/sub");
    fs::create_directories(dir.path() / "data");
    // The window opens in the start folder, which the folder list test relies on.
    window = std::make_unique<ui::frmCorvane>(desktop, Q(dir / "start"), QStringList{QStringLiteral("/")});
    window->show();
    // Makes the window active so key presses reach it on the offscreen platform; focus tests still
    // wait with qWaitForWindowActive before pressing keys.
    QApplication::setActiveWindow(window.get());
  }

  template <class Control = QWidget>
  Control* Find(const char* name) {
    // findChild also checks the type, so a control that exists under another class is reported as
    // missing too; null is returned after the failure is recorded.
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
  // Gives "(none)" when nothing has the focus, so a lost focus shows up in the failure text.
  QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
  }
  void UseInput(const std::string& bytes) {
    WriteFile(dir.path() / "data/in.qif", bytes);
    // The answer must be queued before the click: the scripted dialog takes it from the front of
    // the queue, and with an empty queue it would cancel.
    desktop.dialogAnswers.push_back(Q(dir / "data/in.qif"));
    QTest::mouseClick(Find<QPushButton>("cmdBrowseInput"), Qt::LeftButton);
  }
  void Run() { QTest::mouseClick(Find<QPushButton>("cmdRun"), Qt::LeftButton); }

  TempDir dir;
  ScriptedDesktop desktop;
  std::unique_ptr<ui::frmCorvane> window;
};

TEST_F(WindowAccessTest, TheWindowIsAWindowNamedByItsCaption) {
  QAccessibleInterface* face = Accessible(window.get());
  EXPECT_EQ(face->role(), QAccessible::Window);
  EXPECT_EQ(Name(face), QStringLiteral("KX Corvane V1.0.1"));
  EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
}

TEST_F(WindowAccessTest, EveryControlThatTakesTheFocusHasANameAndItsRole) {
  // cmdViewLog is read as About here because no run has happened yet; after a run it is read as
  // View Log.
  const std::tuple<const char*, QAccessible::Role, const char*> controls[] = {
      {"cmdBrowseInput", QAccessible::Button, "Input file"},
      {"txtInputFile", QAccessible::EditableText, "Input file"},
      {"cmdExit", QAccessible::Button, "Exit"},
      {"cmdRun", QAccessible::Button, "Run"},
      {"Dir1", QAccessible::List, "Output Path selection."},
      {"Drive1", QAccessible::ComboBox, "Drive"},
      {"txtOutputPath", QAccessible::EditableText, "Output path"},
      {"MSFlexGrid1", QAccessible::Table, "Securities"},
      {"cmdViewLog", QAccessible::Button, "About"},
      {"OptAppend", QAccessible::CheckBox, "Append to existing QIF files"},
  };
  for (const auto& [name, role, spoken] : controls) {
    QAccessibleInterface* face = Accessible(Find(name));
    EXPECT_EQ(face->role(), role) << name;
    EXPECT_EQ(Name(face), QString::fromLatin1(spoken)) << name;
  }
  // Nothing else in the window takes the focus unnamed.
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Only visible widgets that Tab can reach are checked; a click-only focus policy lacks the
    // TabFocus bit and is skipped.
    if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
      continue;
    EXPECT_FALSE(Name(Accessible(widget)).isEmpty()) << widget->objectName().toStdString();
  }
  // The controls whose names do not say what they do describe it.
  for (const char* name : {"cmdBrowseInput", "cmdRun", "Dir1", "Drive1", "MSFlexGrid1", "cmdViewLog", "OptAppend"})
    EXPECT_FALSE(Accessible(Find(name))->text(QAccessible::Description).isEmpty()) << name;
}

TEST_F(WindowAccessTest, TheFolderListOffersItsEntriesAndTheHighlightedOne) {
  auto* list = Find<ui::FolderList>("Dir1");
  QAccessibleInterface* face = Accessible(list);
  // One accessible child per row, so child i stands for row i of the list.
  ASSERT_EQ(face->childCount(), list->count());
  QStringList names;
  int current = -1;
  for (int i = 0; i < face->childCount(); ++i) {
    QAccessibleInterface* entry = face->child(i);
    EXPECT_EQ(entry->role(), QAccessible::ListItem) << i;
    names.append(Name(entry));
    // The highlighted row is reported through the focused state, and only one entry should carry
    // it.
    if (entry->state().focused)
      current = i;
  }
  // The list ends with the start folder and then sub, the only folder the fixture made inside it.
  EXPECT_EQ(names.last(), QStringLiteral("sub"));
  EXPECT_EQ(names.at(names.size() - 2), QStringLiteral("start"));
  EXPECT_EQ(current, list->currentRow());
  // An entry's name is the bare folder name, while its description gives the full path.
  EXPECT_EQ(face->child(current)->text(QAccessible::Description), Q(dir / "start"));

  // Moving the current row must move the focused state with it, off the old entry and onto the
  // last.
  list->setCurrentRow(list->count() - 1); // the arrow keys move the highlight
  EXPECT_TRUE(face->child(face->childCount() - 1)->state().focused);
  EXPECT_FALSE(face->child(current)->state().focused);
}

TEST_F(WindowAccessTest, TheGridsColumnsAreReadAsTheirHeadingsAndItsCellsAsTheirTexts) {
  UseInput(InvestmentInput(2));
  Run();
  QAccessibleInterface* grid = Accessible(Find("MSFlexGrid1"));
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  // Two columns: securities and their output files, one row per fund from the two-fund input.
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->columnDescription(0), QStringLiteral("Securities."));
  EXPECT_EQ(table->columnDescription(1), QStringLiteral("Output Filename"));
  QStringList headers;
  for (int i = 0; i < grid->childCount(); ++i) {
    // Besides the column descriptions, the headings are also exposed as ColumnHeader children, and
    // both must match.
    if (grid->child(i)->role() == QAccessible::ColumnHeader)
      headers.append(Name(grid->child(i)));
  }
  EXPECT_EQ(headers, QStringList({"Securities.", "Output Filename"}));
  // Row 1 is the second fund, so it names Fund 2 and the file Fund2.qif written for it.
  EXPECT_EQ(Name(table->cellAt(1, 0)), QStringLiteral("Fund 2"));
  EXPECT_EQ(Name(table->cellAt(1, 1)), QStringLiteral("Fund2.qif"));
}

// A name longer than its cell shows cut short; its tooltip and a screen
// reader give it whole. A cell that shows its whole text has no tooltip.
TEST_F(WindowAccessTest, ALongNameReadsWholeInItsTooltipAndToAScreenReader) {
  // At 800 pixels the file-name column shows its text whole, so only the name column is cut short.
  window->resize(800, window->height()); // room for the file name's whole column
  const QString name = QStringLiteral("Northgate Municipal Income Trust Fund, Class A Shares");
  // A single Buy whose security, on the Y line, is the long name.
  UseInput(Qif({"!Type:Invst", "D1/2'24", "NBuy", "Y" + name.toStdString(), "Q10", "^"}));
  Run();
  auto* grid = Find<ui::SecuritiesGrid>("MSFlexGrid1");
  ASSERT_EQ(grid->CellText(0, 0), name);
  // Sends the viewport the ToolTip help event a hover would send at the cell's centre, then reads
  // the tooltip; an empty text means none appeared.
  const auto tooltipOf = [&](int column) {
    const QPoint centre = grid->visualRect(grid->model()->index(0, column)).center();
    QHelpEvent help(QEvent::ToolTip, centre, grid->viewport()->mapToGlobal(centre));
    QCoreApplication::sendEvent(grid->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // The file-name cell fits, so it must give no tooltip; a failure prints the text it shows.
  EXPECT_EQ(tooltipOf(1), QString()) << grid->CellText(0, 1).toStdString();
  EXPECT_EQ(tooltipOf(0), name);
  // The screen reader gets the whole name even though the cell shows it cut short.
  EXPECT_EQ(Name(Accessible(grid)->tableInterface()->cellAt(0, 0)), name);
}

TEST_F(WindowAccessTest, EachStatusPanelIsNamedByWhatItCountsAndDescribedByItsText) {
  QAccessibleInterface* bar = Accessible(Find("StatusBar1"));
  EXPECT_EQ(bar->role(), QAccessible::StatusBar);
  EXPECT_FALSE(Name(bar).isEmpty());
  // Each panel is found by its key as an object name; its accessible name says what it counts,
  // while its description carries the text it shows.
  const std::pair<const char*, const char*> panels[] = {
      {"Lines", "Lines read"}, {"Trans", "Transactions read"},
      {"SecPay", "Securities found"}, {"Sorted", "QIF files written"}};
  for (const auto& [key, name] : panels)
    EXPECT_EQ(Name(Accessible(Find(key))), QString::fromLatin1(name)) << key;

  UseInput(InvestmentInput(2));
  Run();
  // The two-fund input reads 11 lines and writes 2 files, and the descriptions follow the shown
  // texts after the run.
  EXPECT_EQ(Accessible(Find("Lines"))->text(QAccessible::Description), QStringLiteral("Lines: 11"));
  EXPECT_EQ(Accessible(Find("Sorted"))->text(QAccessible::Description), QStringLiteral("QIF files: 2"));
  EXPECT_EQ(Accessible(Find("Lines"))->role(), QAccessible::StaticText);
}

TEST_F(WindowAccessTest, TheViewLogButtonDescribesWhatItDoesNow) {
  // Saved before any run, so after a run the button's new name must come with a description of its
  // own.
  const QString about = Accessible(Find("cmdViewLog"))->text(QAccessible::Description);
  UseInput(InvestmentInput(1));
  Run();
  EXPECT_EQ(Name(Accessible(Find("cmdViewLog"))), QStringLiteral("View Log"));
  EXPECT_NE(Accessible(Find("cmdViewLog"))->text(QAccessible::Description), about);
}

TEST_F(WindowAccessTest, TabAndShiftTabVisitEveryControlInOrderAndLeaveTheGrid) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const std::size_t count = std::size(kTabOrder);
  Find(kTabOrder[0])->setFocus(Qt::TabFocusReason);
  // Starting on the first control, count Tabs come back round to it: i % count maps the last step,
  // i = 10, to index 0. The grid is in the list, so Tab must leave it rather than move between
  // cells.
  for (std::size_t i = 1; i <= count; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName().toStdString(), kTabOrder[i % count]) << "Tab after " << kTabOrder[i - 1];
  }
  // Shift+Tab from the first control goes to the last, then walks the list backwards until it
  // reaches index 0 again.
  for (std::size_t i = count; i > 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName().toStdString(), kTabOrder[i - 1]) << "Shift+Tab before " << kTabOrder[i % count];
  }
}

// Undo Last Run takes the focus only while it has a run to take back: then
// Tab reaches it after the Append box, and Shift+Tab comes back from it.
TEST_F(WindowAccessTest, UndoLastRunIsNamedAndTabReachesItOnceItCanTakeARunBack) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* undo = Find<QPushButton>("cmdUndo");
  EXPECT_EQ(Name(Accessible(undo)), QStringLiteral("Undo Last Run"));
  EXPECT_FALSE(Accessible(undo)->text(QAccessible::Description).isEmpty());
  // A one-transaction input gives the run something Undo can take back, which enables the button.
  UseInput(Qif({"!Type:Invst", "D1/2'24", "YAcme Corp", "^"}));
  Run();
  ASSERT_TRUE(undo->isEnabled());
  // Append is last in kTabOrder; with Undo enabled, Tab reaches Undo before wrapping to the browse
  // button.
  Find("OptAppend")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(FocusName(), QStringLiteral("cmdUndo"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(FocusName(), QStringLiteral("cmdBrowseInput"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(FocusName(), QStringLiteral("cmdUndo"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(FocusName(), QStringLiteral("OptAppend"));
}

// Each control looks different with the focus than without it.
TEST_F(WindowAccessTest, TheFocusIsVisibleOnEveryControl) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // The focus starts on the last control, so the first Tab lands on kTabOrder[0]. Each control is
  // grabbed just before it takes the focus and again after, and the two images must differ.
  Find(kTabOrder[std::size(kTabOrder) - 1])->setFocus(Qt::TabFocusReason);
  for (const char* name : kTabOrder) {
    const QImage without = Find(name)->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(FocusName().toStdString(), name);
    EXPECT_NE(Find(name)->grab().toImage(), without) << name;
  }
}

// Before any key is pressed, the first control has the focus and looks it.
TEST_F(WindowAccessTest, AtStartInputFileHasTheFocusAndShowsIt) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ASSERT_EQ(FocusName(), QStringLiteral("cmdBrowseInput"));
  const QImage focused = Find("cmdBrowseInput")->grab().toImage();
  // Moving the focus away must change how the browse button looks, which shows the first image was
  // drawn with the focus.
  Find("cmdExit")->setFocus(Qt::OtherFocusReason);
  EXPECT_NE(Find("cmdBrowseInput")->grab().toImage(), focused);
}

// An access key presses its box as a click would, shown pressed a moment
// first: the test waits for the tick.
TEST_F(WindowAccessTest, AltATicksAndClearsAppend) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* append = Find<QCheckBox>("OptAppend");
  QSignalSpy toggled{append, &QCheckBox::toggled};
  // Alt+A is the Append box's access key. The toggle comes only after the box is shown pressed, so
  // the test waits up to ten seconds for the signal.
  QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(toggled.wait(10000));
  EXPECT_TRUE(append->isChecked());
  // The access key also puts the focus on the box.
  EXPECT_EQ(FocusName(), QStringLiteral("OptAppend"));
  QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(toggled.wait(10000));
  EXPECT_FALSE(append->isChecked());
}

// A run disables About/View Log; when it had the focus, the focus goes to
// Run, never on to Append, where a Space would tick it.
TEST_F(WindowAccessTest, AfterARunStartedFromAnotherButtonTheFocusIsOnRun) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  UseInput(Qif({"!Type:Invst", "D1/2'24", "YAcme Corp", "^"}));
  QSignalSpy ran{Find<QPushButton>("cmdRun"), &QPushButton::clicked};
  // cmdViewLog comes twice: first as About before any run, then as View Log after one. Each Alt+R
  // starts a run from whichever button has the focus.
  for (const char* from : {"cmdViewLog", "cmdExit", "cmdViewLog"}) {
    Find(from)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(ran.wait(10000)) << from;
    EXPECT_EQ(FocusName(), QStringLiteral("cmdRun")) << from;
  }
  // After three runs Append is still clear, so no key press reached it.
  EXPECT_FALSE(Find<QCheckBox>("OptAppend")->isChecked());
}

TEST_F(WindowAccessTest, TheArrowKeysMoveInsideTheGrid) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* grid = Find<ui::SecuritiesGrid>("MSFlexGrid1");
  // Tab from the output path lands on the grid, as kTabOrder says.
  Find("txtOutputPath")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), grid);
  grid->setCurrentIndex(grid->model()->index(0, 0));
  // Down then Right moves the current cell from (0, 0) to (1, 1) while the grid keeps the focus,
  // and the screen reader sees that cell as focused.
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
  EXPECT_EQ(QApplication::focusWidget(), grid);
  EXPECT_TRUE(Accessible(grid)->tableInterface()->cellAt(1, 1)->state().focused);
}

// The input is a named pipe that nobody writes to: the run waits for it
// until it is stopped.
TEST_F(WindowAccessTest, WhileARunReadsTheButtonReadsStopAndAltSStopsIt) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // A named pipe that nobody writes to: reading it waits, so the run stays busy until it is
  // stopped.
  ASSERT_EQ(::mkfifo((dir.path() / "data/in.qif").c_str(), 0600), 0);
  desktop.dialogAnswers.push_back(Q(dir / "data/in.qif"));
  QTest::mouseClick(Find<QPushButton>("cmdBrowseInput"), Qt::LeftButton);
  QString during;
  // Queued before Run, this fires inside the run's event pump. It reads the button's caption at
  // that point, then presses Alt+S.
  WhileRunning([&] {
    during = Find<QPushButton>("cmdRun")->text();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
  });
  // The click returns only once the run has ended, so `during` is set by then and the caption is
  // back to Run.
  Run();
  EXPECT_EQ(during, QStringLiteral("&Stop"));
  EXPECT_EQ(Find<QPushButton>("cmdRun")->text(), QStringLiteral("&Run"));
  // The stopped run still wrote its log beside the input, with zero lines read.
  EXPECT_NE(testing::ReadFile(dir / "data/in.log").find("Lines: 0"), std::string::npos);
}

TEST_F(WindowAccessTest, TheAboutBoxIsADialogWhoseControlsAreNamedAndReachedByTab) {
  ui::MemoryRegistry registry;
  ui::frmAbout box(window.get(), desktop, registry);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  QAccessibleInterface* face = Accessible(&box);
  EXPECT_EQ(face->role(), QAccessible::Dialog);
  EXPECT_EQ(Name(face), QStringLiteral("About KXCorvane"));
  const std::tuple<const char*, QAccessible::Role, const char*> controls[] = {
      {"cmdOK", QAccessible::Button, "OK"},
      {"cmdSysInfo", QAccessible::Button, "System Info..."},
      {"picIcon", QAccessible::Graphic, "Program icon"},
      {"lblTitle", QAccessible::StaticText, "KXCorvane"},
      {"lblVersion", QAccessible::StaticText, "Version 1.0.1"},
  };
  for (const auto& [name, role, spoken] : controls) {
    QAccessibleInterface* control = Accessible(box.findChild<QWidget*>(QString::fromLatin1(name)));
    EXPECT_EQ(control->role(), role) << name;
    EXPECT_EQ(Name(control), QString::fromLatin1(spoken)) << name;
  }
  EXPECT_FALSE(Accessible(box.findChild<QWidget*>(QStringLiteral("cmdSysInfo")))->text(QAccessible::Description).isEmpty());
  box.findChild<QWidget*>(QStringLiteral("cmdOK"))->setFocus(Qt::TabFocusReason);
  // Tab goes back and forth between OK and System Info only; the icon and labels never take the
  // focus.
  for (const char* next : {"cmdSysInfo", "cmdOK", "cmdSysInfo"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName().toStdString(), next);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(FocusName(), QStringLiteral("cmdOK"));
}

// Each panel stands inside the window's right edge, with at least the room
// the first one leaves at the left, at 96 DPI and at twice that scale.
TEST(StatusBarTest, AllFourPanelsStandInsideTheWindowAtEveryScale) {
  // Each scale runs the probe in a process of its own, because Qt reads QT_SCALE_FACTOR when an
  // application starts, and this process already has one.
  for (const char* scale : {"1", "2"}) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(KX_STATUS_BAR_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000)) << scale;
    QTextStream out(probe.readAllStandardOutput());
    int width = 0;
    double ratio = 0;
    // The probe's first line gives the window's width and its device pixel ratio, and the ratio
    // must equal the scale asked for.
    out >> width >> ratio;
    EXPECT_EQ(ratio, std::atof(scale));
    // Four lines of left and right edges follow. Panels must not overlap, and each right edge must
    // leave the first panel's left margin before the window's last pixel. For example, with a
    // width of 600 and a margin of 3, every right edge must be at most 596.
    int leftMargin = -1, previousRight = -1;
    for (int panel = 0; panel < 4; ++panel) {
      int left = -1, right = -1;
      out >> left >> right;
      if (panel == 0)
        leftMargin = left;
      EXPECT_GT(left, previousRight) << "panel " << panel << " at scale " << scale;
      EXPECT_LE(right, width - 1 - leftMargin) << "panel " << panel << " at scale " << scale;
      previousRight = right;
    }
    EXPECT_GE(leftMargin, 1) << scale;
  }
}

class WindowDropTest : public WindowAccessTest {
protected:
  // Drags `urls` over the window and drops them there; whether the window
  // took the drag.
  bool Drop(const QList<QUrl>& urls) {
    // Drag-enter comes first, as in a real drag. A refused enter means no drop follows, and false
    // is returned.
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre = window->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    if (!enter.isAccepted())
      return false;
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    return drop.isAccepted();
  }
  static QUrl File(const fs::path& path) { return QUrl::fromLocalFile(Q(path)); }
};

TEST_F(WindowDropTest, OneDroppedFileIsTakenAsIfChosenInTheDialog) {
  const fs::path in = dir.path() / "data/in.qif";
  WriteFile(in, InvestmentInput(1));
  EXPECT_TRUE(Drop({File(in)}));
  EXPECT_EQ(Text("txtInputFile"), Q(in));
  // The first input chosen moves the output path to its folder and turns AutoPath off, with no
  // message.
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "data")); // the first choice moves the output folder
  EXPECT_FALSE(window->AutoPath());
  EXPECT_TRUE(desktop.messages.empty());

  // The dialog queue is empty, so this browse is cancelled, but the dialog is still recorded as
  // offering the dropped file.
  QTest::mouseClick(Find<QPushButton>("cmdBrowseInput"), Qt::LeftButton); // cancelled
  ASSERT_EQ(desktop.dialogs.size(), 1u);
  EXPECT_EQ(desktop.dialogs[0].offered, Q(in));

  const fs::path other = dir.path() / "start/other.qif";
  WriteFile(other, InvestmentInput(1));
  EXPECT_TRUE(Drop({File(other)}));
  EXPECT_EQ(Text("txtInputFile"), Q(other));
  // A second drop changes the input only; the output path stays where the first choice put it.
  EXPECT_EQ(Text("txtOutputPath"), Q(dir / "data")); // a later choice does not
}

TEST_F(WindowDropTest, SeveralFilesAFolderOrAPlaceElsewhereAreRefusedWithAShortMessage) {
  const fs::path a = dir.path() / "data/a.qif", b = dir.path() / "data/b.qif";
  WriteFile(a, "");
  WriteFile(b, "");
  const QList<QUrl> drops[] = {
      {File(a), File(b)},                                  // two files
      {File(dir.path() / "data")},                          // a folder
      {QUrl(QStringLiteral("https://example.org/a.qif"))}, // not on this computer
  };
  for (const QList<QUrl>& urls : drops) {
    // Messages are cleared for each case, so exactly one message belongs to this drop. Input,
    // output path and AutoPath must stay as they were at start.
    desktop.messages.clear();
    Drop(urls);
    ASSERT_EQ(desktop.messages.size(), 1u) << urls.front().toString().toStdString();
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("KXCorvane"));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::None);
    EXPECT_FALSE(desktop.messages[0].text.isEmpty());
    EXPECT_EQ(Text("txtInputFile"), QString());
    EXPECT_EQ(Text("txtOutputPath"), Q(dir / "start"));
    EXPECT_TRUE(window->AutoPath());
  }
}

TEST_F(WindowDropTest, NothingIsDroppedDuringARun) {
  UseInput(InvestmentInput(3));
  const fs::path other = dir.path() / "start/other.qif";
  WriteFile(other, "");
  bool taken = true;
  // The drop is tried at the run's first event pump. It is refused there, with no message, and the
  // run still goes on to write Fund3.qif.
  WhileRunning([&] { taken = Drop({File(other)}); });
  Run();
  EXPECT_FALSE(taken);
  EXPECT_EQ(Text("txtInputFile"), Q(dir / "data/in.qif"));
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(fs::exists(dir.path() / "data/Fund3.qif")); // the run went on
  EXPECT_TRUE(Drop({File(other)}));                       // and afterwards a drop is taken
}

} // namespace
} // namespace corvane
