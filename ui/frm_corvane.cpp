#include "frm_corvane.h"

#include "accessible_interfaces.h"
#include "companion_command.h"
#include "desktop.h"
#include "dialog_folder.h"
#include "display_text.h"
#include "drive_list.h"
#include "dropped_file.h"
#include "file_path.h"
#include "folder_list.h"
#include "keyed_status_bar.h"
#include "log_viewer.h"
#include "paths.h"
#include "plain_words.h"
#include "run_words.h"
#include "program_icon.h"
#include "securities_grid.h"
#include "stop_flag.h"
#include "system_errors.h"
#include "system_clock.h"
#include "take_back_words.h"
#include "version.h"
#include "window_place.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace corvane::ui {
namespace {

// The window as drawn, in twips.
constexpr int kClientWidth = 8700;
constexpr int kClientHeight = 4980;
constexpr int kGridWidth = 5300;
constexpr int kFolderListWidth = 3135;
constexpr int kButtonWidth = 1095;
constexpr int kMargin = 60;
// The largest desktop font the window opens at its drawn size for.
constexpr double kDrawnPointSize = 10;
// A smaller window shows this few rows of the grid and the folder list,
// and scrolls.
constexpr int kFewestRows = 4;
// Room kept for the window manager's frame, which is not known before the
// window is first shown: a title bar and a thin border.
constexpr int kFrameTitle = 480;
constexpr int kFrameSide = 120;

// A run lets window events through at most this often: often enough that a
// click on Stop or Exit takes effect at once, seldom enough that reading
// thousands of lines does not pay for a repaint each.
constexpr qint64 kPumpIntervalMs = 15;

// What each panel counts, as a screen reader names it.
QString PanelMeaning(Panel panel) {
  switch (panel) {
  case Panel::Lines:
    return frmCorvane::tr("Lines read");
  case Panel::Trans:
    return frmCorvane::tr("Transactions read");
  case Panel::SecPay:
    return frmCorvane::tr("Securities found");
  case Panel::Sorted:
    return frmCorvane::tr("QIF files written");
  }
  return {};
}

// A panel's text in the desktop's language; the log keeps its own words.
QString PanelWords(Panel panel, std::optional<Count> count) {
  QString label;
  switch (panel) {
  case Panel::Lines:
    label = frmCorvane::tr("Lines:");
    break;
  case Panel::Trans:
    label = frmCorvane::tr("Trans:");
    break;
  case Panel::SecPay:
    label = frmCorvane::tr("Sec:");
    break;
  case Panel::Sorted:
    label = frmCorvane::tr("QIF files:");
    break;
  }
  return count ? label + QLatin1Char(' ') + QString::number(*count) : label;
}

bool IsUserInput(const QEvent* event) {
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
    return true;
  default:
    return false;
  }
}

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

using locale::PlainWords;
using locale::RunWords;

// The style frames a focused text box or drop-down list in the highlight
// colour, but not a list or a grid, whose highlighted entry looks the same
// with or without the focus: their frame shows it too.
void FrameWhenFocused(QAbstractItemView* view) {
  view->setStyleSheet(QStringLiteral("QAbstractItemView:focus { border: 2px solid palette(highlight); }"));
}

// A button is as wide as its widest caption, and no narrower than drawn.
void KeepRoomFor(QPushButton* button, const QStringList& captions, int drawnWidth) {
  const QString shown = button->text();
  int width = drawnWidth;
  for (const QString& caption : captions) {
    button->setText(caption);
    width = std::max(width, button->sizeHint().width());
  }
  button->setText(shown);
  button->setMinimumWidth(width);
}

// A layout keeps the sizes it last found, its inner layouts too.
void Invalidate(QLayout* layout) {
  for (int at = 0; at < layout->count(); ++at) {
    if (QLayout* inner = layout->itemAt(at)->layout())
      Invalidate(inner);
  }
  layout->invalidate();
}

} // namespace

frmCorvane::frmCorvane(Desktop& desktop, const QString& startFolder,
                       const QStringList& volumeRoots)
    : QWidget(nullptr, Qt::Window), desktop_(desktop),
      twips_(QGuiApplication::primaryScreen()->logicalDotsPerInch()),
      companion_(QFile::encodeName(CompanionCommand(QCoreApplication::applicationDirPath())).toStdString()) {
  setObjectName(QStringLiteral("frmCorvane"));
  setWindowTitle(QStringLiteral("KX Corvane"));
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);
  InstallAccessibleInterfaces();
  CreateControls(startFolder, volumeRoots);
  FitLayoutToCaptions();
  NameControls();
  ConnectHandlers();
  Form_Load();
  ShowFocusFromTheStart();
}

// The controls take part in the layout only once the window shows, so the
// window finds its place then, before it is on the screen.
void frmCorvane::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    PlaceOnScreen(screen()->availableGeometry());
  }
  QWidget::showEvent(event);
}

void frmCorvane::CreateControls(const QString& startFolder, const QStringList& volumeRoots) {
  cmdBrowseInput = NewButton(tr("&Input file"), QStringLiteral("cmdBrowseInput"));
  txtInputFile = NewLockedBox(QStringLiteral("txtInputFile"));
  cmdExit = NewButton(tr("E&xit"), QStringLiteral("cmdExit"));
  cmdRun = NewButton(tr("&Run"), QStringLiteral("cmdRun"));
  StatusBar1 = new KeyedStatusBar(PanelWords, this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  Label3 = NewLabel(tr("Securities."), QStringLiteral("Label3"));
  Dir1 = new FolderList(startFolder, this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Drive1 = new DriveList(volumeRoots, Dir1->Path(), this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  Label4 = NewLabel(tr("Output Path selection."), QStringLiteral("Label4"));
  txtOutputPath = NewLockedBox(QStringLiteral("txtOutputPath"));
  Label1 = NewLabel(tr("Output path ->"), QStringLiteral("Label1"));
  MSFlexGrid1 = new SecuritiesGrid(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  Label2 = NewLabel(tr("Output Filename"), QStringLiteral("Label2"));
  cmdViewLog = NewButton(tr("About"), QStringLiteral("cmdViewLog"));
  OptAppend = new QCheckBox(tr("&Append to existing QIF files"), this);
  OptAppend->setObjectName(QStringLiteral("OptAppend"));
  cmdUndo = NewButton(tr("&Undo Last Run"), QStringLiteral("cmdUndo"));

  const QList<QWidget*> tabOrder = {cmdBrowseInput, txtInputFile,  cmdExit,     cmdRun,
                                    Dir1,           Drive1,        txtOutputPath, MSFlexGrid1,
                                    cmdViewLog,     OptAppend,     cmdUndo};
  for (qsizetype i = 1; i < tabOrder.size(); ++i)
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// No button is a default or a cancel button: Enter acts on the focused
// button alone, and Esc does nothing.
QPushButton* frmCorvane::NewButton(const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->installEventFilter(this);
  return button;
}

// Read-only for the user, but the text can still be selected and copied.
QLineEdit* frmCorvane::NewLockedBox(const QString& name) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setReadOnly(true);
  return box;
}

QLabel* frmCorvane::NewLabel(const QString& caption, const QString& name) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The captions keep the desktop's font, whatever its size, and every
// control takes the room its captions need; what room the window has
// beyond that goes to the grid and the folder list.
void frmCorvane::FitLayoutToCaptions() {
  setFont(QApplication::font());
  FrameWhenFocused(Dir1);
  FrameWhenFocused(MSFlexGrid1);
  MSFlexGrid1->verticalHeader()->setMinimumSectionSize(1);
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 3);
  // A row's mark fits its row.
  MSFlexGrid1->setIconSize(QSize(fontMetrics().height() - 1, fontMetrics().height() - 1));
  KeepRoomFor(cmdExit, {cmdExit->text()}, twips_.ToPixels(kButtonWidth));
  KeepRoomFor(cmdRun, {cmdRun->text(), tr("&Stop")}, twips_.ToPixels(kButtonWidth));
  KeepRoomFor(cmdViewLog, {cmdViewLog->text(), tr("View Log")}, twips_.ToPixels(kButtonWidth));
  KeepRoomFor(cmdBrowseInput, {cmdBrowseInput->text()}, twips_.ToPixels(kButtonWidth));
  MSFlexGrid1->setMinimumSize(twips_.ToPixels(kGridWidth) / 2, MSFlexGrid1->HeightFor(kFewestRows));
  Dir1->setMinimumSize(twips_.ToPixels(kFolderListWidth) / 2, MSFlexGrid1->HeightFor(kFewestRows));
  LayOutControls();
}

// The input file, the output folder and the Append box stand left of the
// buttons, one row each; a further button goes into the next row. Below
// them the grid and the folder list share what is left, above the status
// bar.
void frmCorvane::LayOutControls() {
  auto* choices = new QGridLayout;
  choices->addWidget(cmdBrowseInput, 0, 0);
  choices->addWidget(txtInputFile, 0, 1);
  choices->addWidget(cmdExit, 0, 2);
  choices->addWidget(Label1, 1, 0);
  choices->addWidget(txtOutputPath, 1, 1);
  choices->addWidget(cmdRun, 1, 2);
  choices->addWidget(OptAppend, 2, 1);
  choices->addWidget(cmdViewLog, 2, 2);
  choices->addWidget(cmdUndo, 3, 2);
  choices->setColumnStretch(1, 1);

  auto* lists = new QGridLayout;
  lists->addWidget(Label3, 0, 0);
  lists->addWidget(Label2, 0, 1);
  lists->addWidget(Label4, 0, 2);
  lists->addWidget(MSFlexGrid1, 1, 0, 2, 2);
  lists->addWidget(Dir1, 1, 2);
  lists->addWidget(Drive1, 2, 2);
  // The headings stand over the grid's two halves, which are its columns.
  const int heading = std::max(Label3->sizeHint().width(), Label2->sizeHint().width());
  for (const int column : {0, 1}) {
    lists->setColumnMinimumWidth(column, heading);
    lists->setColumnStretch(column, kGridWidth / 2);
  }
  lists->setColumnStretch(2, kFolderListWidth);
  lists->setRowStretch(1, 1);

  auto* body = new QVBoxLayout;
  const int margin = twips_.ToPixels(kMargin);
  body->setContentsMargins(margin, margin, margin, margin);
  body->addLayout(choices);
  body->addLayout(lists, 1);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  window->addLayout(body, 1);
  window->addWidget(StatusBar1);
}

// The window opens at the size it was drawn at, grown with a larger
// desktop font in its proportions, and larger still where its captions
// and the grid's rows need more room, as far as the screen it opens on
// allows.
void frmCorvane::PlaceOnScreen(const QRect& available) {
  const double grown = std::max(1.0, QFontInfo(font()).pointSizeF() / kDrawnPointSize);
  const QSize drawn = QSize(twips_.ToPixels(kClientWidth), twips_.ToPixels(kClientHeight)) * grown;
  MSFlexGrid1->setMinimumHeight(MSFlexGrid1->HeightFor(SecuritiesGrid::kShownRows));
  Invalidate(layout());
  const QSize wanted = layout()->totalMinimumSize().expandedTo(drawn);
  MSFlexGrid1->setMinimumHeight(MSFlexGrid1->HeightFor(kFewestRows));
  Invalidate(layout());
  const int side = twips_.ToPixels(kFrameSide);
  const QMargins frame(side, twips_.ToPixels(kFrameTitle), side, side);
  setGeometry(OpeningPlace(wanted, layout()->totalMinimumSize(), frame, available));
}

// What a screen reader says for each control: the captions the window
// shows, and what a control does where its name alone does not tell.
void frmCorvane::NameControls() {
  setAccessibleDescription(tr("Sorts the investment transactions of a QIF file by security."));
  cmdBrowseInput->setAccessibleDescription(tr("Opens a dialog to choose the QIF file to sort."));
  txtInputFile->setAccessibleName(tr("Input file"));
  txtInputFile->setAccessibleDescription(tr("The QIF file to sort."));
  cmdExit->setAccessibleDescription(tr("Ends the program at once, even during a run."));
  cmdRun->setAccessibleDescription(tr("Starts a run that sorts the input file into one QIF file per "
                                      "security; while the run reads its input, the same button stops it."));
  StatusBar1->setAccessibleName(tr("Progress"));
  for (const Panel panel : kPanels)
    StatusBar1->SetPanelName(panel, PanelMeaning(panel));
  Label4->setBuddy(Dir1);
  Dir1->setAccessibleName(Label4->text());
  Dir1->setAccessibleDescription(tr("The folder the security files and the log are written to. "
                                    "One click on a folder opens it; Enter opens the highlighted one."));
  Drive1->setAccessibleName(tr("Drive"));
  Drive1->setAccessibleDescription(tr("The volume whose folders the folder list shows."));
  Drive1->view()->setAccessibleName(tr("Volumes"));
  Label1->setBuddy(txtOutputPath);
  txtOutputPath->setAccessibleName(tr("Output path"));
  DescribeOutputPath({});
  Label3->setBuddy(MSFlexGrid1);
  MSFlexGrid1->setAccessibleName(tr("Securities"));
  MSFlexGrid1->setAccessibleDescription(tr("Each security of the last run with its output file name."));
  MSFlexGrid1->SetColumnHeadings({Label3->text(), Label2->text()});
  OptAppend->setAccessibleDescription(tr("Adds to the security files already in the output folder "
                                         "instead of writing them anew."));
  cmdUndo->setAccessibleDescription(tr("Takes back the last run into the output folder: each "
                                       "security file it wrote goes back to how it was before."));
  DescribeViewLog();
}

// `gone`, when not empty, is the folder the box names and that is no more.
void frmCorvane::DescribeOutputPath(const QString& gone) {
  if (gone.isEmpty()) {
    txtOutputPath->setToolTip({});
    txtOutputPath->setAccessibleDescription(tr("The folder the folder list has open."));
    return;
  }
  const QString note = tr("The folder %1 no longer exists: it was renamed, moved or removed. Choose "
                          "the output folder in the list.")
                           .arg(gone);
  txtOutputPath->setToolTip(note);
  txtOutputPath->setAccessibleDescription(note);
}

void frmCorvane::DescribeViewLog() {
  cmdViewLog->setAccessibleDescription(
      viewLogOpensLog_ ? tr("Opens the last run's processing log in the text editor.")
                       : tr("Shows the program's name, version and description."));
}

void frmCorvane::ShowFocusFromTheStart() { cmdBrowseInput->setFocus(); }

// The style marks the focused control only once a key has moved the focus,
// and forgets that whenever the window is activated; a window used by
// keyboard alone must show where its first key goes.
void frmCorvane::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    setAttribute(Qt::WA_KeyboardFocusChange);
  QWidget::changeEvent(event);
}

void frmCorvane::ConnectHandlers() {
  connect(cmdBrowseInput, &QPushButton::clicked, this, &frmCorvane::cmdBrowseInput_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmCorvane::cmdExit_Click);
  connect(cmdRun, &QPushButton::clicked, this, &frmCorvane::cmdRun_Click);
  connect(cmdViewLog, &QPushButton::clicked, this, &frmCorvane::cmdViewLog_Click);
  connect(cmdUndo, &QPushButton::clicked, this, &frmCorvane::cmdUndo_Click);
  connect(txtOutputPath, &QLineEdit::textChanged, this, &frmCorvane::txtOutputPath_Change);
  // Each volume keeps the folder last opened on it, as a drive keeps its
  // current folder.
  connect(Dir1, &FolderList::Changed, this, [this] { Drive1->RememberFolder(Dir1->Path()); });
  connect(Dir1, &FolderList::Changed, this, &frmCorvane::Dir1_Change);
  connect(Dir1, &FolderList::OpenFolderGone, this, &frmCorvane::Dir1_OpenFolderGone);
  connect(Dir1, &FolderList::KeyPressed, this, &frmCorvane::Dir1_KeyPress);
  connect(Dir1, &FolderList::MouseReleased, this, &frmCorvane::Dir1_MouseUp);
  connect(Drive1, &DriveList::Changed, this, &frmCorvane::Drive1_Change);
}

void frmCorvane::Form_Load() {
  txtOutputPath->setText(Dir1->Path());
  MSFlexGrid1->SetRowCount(SecuritiesGrid::kShownRows);
  MSFlexGrid1->Refresh();
  autoPath_ = true;
  EnableUndo();
  setWindowTitle(QStringLiteral("KX Corvane V") + QString::fromStdString(VersionText()));
  Main::StopFlag = false;
}

void frmCorvane::cmdBrowseInput_Click() {
  const QStringList filters = {QStringLiteral("QIF (*.qif)"), tr("Text (*.txt)"), tr("All (*.*)")};
  const std::optional<QString> file =
      desktop_.ChooseOpenFile(this, tr("Select QIF input file to be sorted"), filters,
                              DialogFolder::Offered(dialogFileName_));
  if (file)
    TakeInputFile(*file);
}

void frmCorvane::TakeInputFile(const QString& path) {
  dialogFileName_ = path;
  DialogFolder::Remember(path);
  txtInputFile->setText(path);
  if (!autoPath_)
    return;
  Dir1->SetPath(GetFilePath(txtInputFile->text()));
  Drive1->SetDriveFrom(Dir1->Path());
}

void frmCorvane::TakeStartFile(const QString& path) {
  const QFileInfo file(path);
  if (file.exists() && !file.isDir()) {
    TakeInputFile(path);
    return;
  }
  const RunError error = SystemError(file.isDir() ? EISDIR : ENOENT, PathBytes(path));
  desktop_.ShowMessage(this, {PlainWords::Sentence(PlainWords::StartFileFact(error, PathBytes(path))),
                              MessageIcon::None, QString::fromLatin1(kAppTitle),
                              PlainWords::StartFileExplanation()});
}

void frmCorvane::txtOutputPath_Change() {
  autoPath_ = false;
  EnableUndo();
}

void frmCorvane::Dir1_Change() {
  txtOutputPath->setText(Dir1->Path());
  DescribeOutputPath({});
}

// The box keeps naming the folder that went: moving it to another folder
// unasked would have the next run write there, over what that folder holds.
void frmCorvane::Dir1_OpenFolderGone(const QString& gone) {
  if (txtOutputPath->text() == gone)
    DescribeOutputPath(gone);
}

void frmCorvane::Dir1_KeyPress(int keyAscii) {
  if (keyAscii == 13)
    Dir1->SetPath(Dir1->HighlightedPath());
}

void frmCorvane::Dir1_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  Dir1->SetPath(Dir1->HighlightedPath());
}

void frmCorvane::Drive1_Change() { Dir1->SetPath(Drive1->CurrentFolder()); }

// A run started by its access key from another button takes the focus to
// Run, where Stop is, and where it stays once the run has disabled About
// or View Log: not on Append, which a Space would tick, nor on Exit.
void frmCorvane::cmdRun_Click() {
  if (!engine_.running()) {
    sincePump_.invalidate();
    cmdRun->setFocus(Qt::OtherFocusReason);
    cmdUndo->setEnabled(false);
  }
  const std::optional<RunAccount> account = engine_.RunClicked(RequestOfBoxes());
  if (!account)
    return;
  EnableUndo();
  RefreshProgress();
  StatusBar1->SetPanelToolTip(Panel::Trans, RunWords::WithoutSecurity(*account));
  if (account->nothingFound)
    ShowNothingFound(*account->nothingFound, account->request);
  if (account->cutShort)
    ShowCutShort(*account->cutShort, account->request);
  DropClicksMadeDuringRun();
}

// The run the boxes ask for as they stand; a click on Stop does not look
// at it.
RunRequest frmCorvane::RequestOfBoxes() const {
  RunRequest request;
  request.InputPath = PathBytes(txtInputFile->text());
  request.OutPath = PathBytes(txtOutputPath->text());
  request.Appending = OptAppend->isChecked();
  return request;
}

// Enabled only while the folder in the output box has a run to take back;
// the tooltip says why not otherwise.
void frmCorvane::EnableUndo() {
  const bool can = !engine_.running() && CanTakeBack(RequestOfBoxes().OutPath);
  cmdUndo->setEnabled(can);
  cmdUndo->setToolTip(can ? QString() : locale::TakeBackWords::NothingToTakeBack());
}

void frmCorvane::cmdUndo_Click() {
  if (engine_.running())
    return;
  const std::string folder = RequestOfBoxes().OutPath;
  const TakeBackAccount foreseen = ForeseeTakeBack(folder);
  using locale::TakeBackWords;
  if (foreseen.outcome == TakeBackAccount::Outcome::Done) {
    const BoxMessage question{TakeBackWords::TakeBackQuestion(foreseen), MessageIcon::Information,
                              QString::fromLatin1(kAppTitle),
                              TakeBackWords::TakeBackExplanation(foreseen)};
    if (desktop_.Ask(this, {question, {tr("&Take it back"), tr("&Keep it")}, 0, 1}) != 0)
      return;
  }
  const TakeBackAccount account = foreseen.outcome == TakeBackAccount::Outcome::Done
                                      ? TakeBackLastRun(folder, locale::ReadSystemClock())
                                      : foreseen;
  MarkTakenBack(account);
  EnableUndo();
  desktop_.ShowMessage(this, {TakeBackWords::TakeBackOutcome(account), MessageIcon::Information,
                              QString::fromLatin1(kAppTitle)});
}

// The grid lists the files of the run taken back, each marked with what
// became of it.
void frmCorvane::MarkTakenBack(const TakeBackAccount& account) {
  if (account.files.empty())
    return;
  MSFlexGrid1->Reset(SecuritiesGrid::kShownRows);
  for (std::size_t at = 0; at < account.files.size(); ++at) {
    const TakenBackFile& file = account.files[at];
    const int row = static_cast<int>(at);
    if (row >= MSFlexGrid1->RowCount())
      MSFlexGrid1->AppendRow();
    MSFlexGrid1->SetCell(row, 1, Main::NameOf(file.path));
    const bool leftAlone = file.fate == FileFate::ChangedSince || file.fate == FileFate::NotRestored;
    MSFlexGrid1->MarkRow(row, locale::TakeBackWords::FileNote(file), leftAlone);
  }
  MSFlexGrid1->Refresh();
}

// A click on the button while it read "Stop" but no events were let through
// (the output stage, the log) waits in the queue until the run has ended,
// when the button reads "Run" again. Taken then, it would start a second
// run over the same input, appending its transactions a second time; the
// user meant to stop, so such clicks are dropped.
void frmCorvane::DropClicksMadeDuringRun() {
  droppingRunClicks_ = true;
  QCoreApplication::processEvents();
  droppingRunClicks_ = false;
}

void frmCorvane::cmdViewLog_Click() {
  if (!viewLogOpensLog_) {
    desktop_.ShowAboutBox(this);
    return;
  }
  const QString log = QFile::decodeName(QByteArray::fromStdString(engine_.store().LogFileName));
  LogViewer(desktop_, this).View(log);
}

// Ends the program at once, also in the middle of a run: the run's files
// keep everything written to them so far, and nothing else runs.
void frmCorvane::cmdExit_Click() {
  engine_.CloseAllFiles();
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

void frmCorvane::closeEvent(QCloseEvent* event) {
  if (engine_.running())
    cmdExit_Click();
  event->accept();
}

bool frmCorvane::eventFilter(QObject* watched, QEvent* event) {
  if (droppingRunClicks_ && watched == cmdRun && IsUserInput(event))
    return true;
  if (IsEnter(event)) {
    static_cast<QPushButton*>(watched)->click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// On screen the captions keep their Alt+R and Alt+S, in the desktop's
// language.
void frmCorvane::RunButtonChanged(RunButton button) {
  switch (button) {
  case RunButton::Run:
    cmdRun->setText(tr("&Run"));
    return;
  case RunButton::Stop:
    cmdRun->setText(tr("&Stop"));
    return;
  }
}

// From the first run on, the About button stands for the run's log.
void frmCorvane::RunBegan() {
  viewLogOpensLog_ = true;
  cmdViewLog->setText(tr("View Log"));
  DescribeViewLog();
  cmdViewLog->setEnabled(false);
}

void frmCorvane::StorageCleared() {
  MSFlexGrid1->Reset(SecuritiesGrid::kShownRows);
  for (const Panel panel : kPanels)
    StatusBar1->SetPanel(panel, std::nullopt);
}

void frmCorvane::CounterChanged(Panel panel, Count count) { StatusBar1->SetPanel(panel, count); }

// The grid shows its first rows empty; a run with more securities adds a
// row for each.
void frmCorvane::SecurityFound(Count number, std::string_view name) {
  const int row = static_cast<int>(number - 1);
  if (row >= MSFlexGrid1->RowCount())
    MSFlexGrid1->AppendRow();
  MSFlexGrid1->SetCell(row, 0, name);
}

void frmCorvane::FileNamed(Count number, std::string_view fileName) {
  MSFlexGrid1->SetCell(static_cast<int>(number - 1), 1, fileName);
}

// Each security whose file was not written, or that a file manager will
// not show, says so in its row.
void frmCorvane::FileSettled(const SecurityFileAccount& file) {
  const QString note = RunWords::FileNote(file);
  if (!note.isEmpty())
    MSFlexGrid1->MarkRow(static_cast<int>(file.number - 1), note, file.Failed());
}

void frmCorvane::LogReady() { cmdViewLog->setEnabled(true); }

void frmCorvane::PumpEvents() {
  if (sincePump_.isValid() && sincePump_.elapsed() < kPumpIntervalMs)
    return;
  RefreshProgress();
  QCoreApplication::processEvents();
  sincePump_.start();
}

// A run whose input keeps it waiting (a pipe nobody writes to) still takes
// Stop, Exit and the close box.
void frmCorvane::WaitingOnInput() {
  RefreshProgress();
  QCoreApplication::processEvents();
}

// The box's text and title are the engine's own; below them the plain
// words say which file it is about and what to do next.
void frmCorvane::ShowMessage(const MessageReport& report, const RunRequest& request) {
  RefreshProgress();
  desktop_.ShowMessage(this, {locale::DisplayText(report.text), report.icon, locale::DisplayText(report.title),
                              PlainWords::WindowExplanation(report, request, companion_)});
}

// Leaving them out is what a person gathering exports over several runs
// wants; ending the run is what Esc does, and writes nothing.
AlreadyThereAnswer frmCorvane::AskAboutRecordsAlreadyThere(const AlreadyThereReport& report,
                                                           const RunRequest&) {
  RefreshProgress();
  const std::array answers = {AlreadyThereAnswer::LeaveOut, AlreadyThereAnswer::AppendAll,
                              AlreadyThereAnswer::EndRun};
  const BoxMessage message{RunWords::AlreadyThereQuestion(report), MessageIcon::Information,
                           QString::fromLatin1(kAppTitle), RunWords::AlreadyThereExplanation()};
  const int chosen = desktop_.Ask(
      this, {message, {tr("&Leave them out"), tr("&Append them all"), tr("&End the run")}, 0, 2});
  return answers.at(std::size_t(chosen));
}

// Enter and Esc both end the run, which leaves every file as it was;
// appending instead and replacing are each chosen by their own button.
ReplacingAnswer frmCorvane::AskAboutReplacing(const ReplacingReport& report,
                                              const RunRequest&) {
  RefreshProgress();
  const std::array answers = {ReplacingAnswer::AppendInstead, ReplacingAnswer::Replace,
                              ReplacingAnswer::EndRun};
  const BoxMessage message{locale::TakeBackWords::ReplacingQuestion(report),
                           MessageIcon::Information, QString::fromLatin1(kAppTitle),
                           locale::TakeBackWords::ReplacingExplanation()};
  const int chosen = desktop_.Ask(
      this, {message, {tr("&Append instead"), tr("&Replace them"), tr("&End the run")}, 2, 2});
  return answers.at(std::size_t(chosen));
}

void frmCorvane::ShowNothingFound(const NothingFoundReport& report, const RunRequest& request) {
  RefreshProgress();
  desktop_.ShowMessage(this, {PlainWords::Sentence(PlainWords::NothingFoundFact(report, request)),
                              MessageIcon::Information, QString::fromLatin1(kAppTitle),
                              PlainWords::NothingFoundExplanation(report)});
}

void frmCorvane::ShowCutShort(const CutShortReport& report, const RunRequest& request) {
  desktop_.ShowMessage(this, {PlainWords::Sentence(PlainWords::CutShortFact(report, request)),
                              MessageIcon::Information, QString::fromLatin1(kAppTitle),
                              PlainWords::CutShortExplanation()});
}

ClockReading frmCorvane::Now() { return locale::ReadSystemClock(); }

// A dropped file is a chosen file. Nothing is taken while a run goes on:
// the drag is refused before it is dropped.
void frmCorvane::dragEnterEvent(QDragEnterEvent* event) {
  if (!engine_.running() && NamesPlaces(*event->mimeData()))
    event->acceptProposedAction();
}

void frmCorvane::dropEvent(QDropEvent* event) {
  if (engine_.running())
    return;
  event->acceptProposedAction();
  TakeDrop(*event->mimeData());
}

void frmCorvane::TakeDrop(const QMimeData& data) {
  const DroppedFile dropped = ReadDrop(data);
  if (dropped.path.isEmpty()) {
    desktop_.ShowMessage(this, {dropped.refusal, MessageIcon::None, QString::fromLatin1(kAppTitle)});
    return;
  }
  TakeInputFile(dropped.path);
}

void frmCorvane::RefreshProgress() {
  StatusBar1->Refresh();
  MSFlexGrid1->Refresh();
}

} // namespace corvane::ui
