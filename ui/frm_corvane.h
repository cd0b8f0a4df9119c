#pragma once

#include "engine.h"
#include "host.h"
#include "take_back.h"
#include "twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;

namespace corvane::ui {

class Desktop;
class DriveList;
class FolderList;
class KeyedStatusBar;
class SecuritiesGrid;

/// The main window: the input file, the output folder chosen with a folder
/// list and a drive list, the Append box, Run/Stop, Exit and About/View Log,
/// the status panels and the securities grid. It is the engine's window:
/// it owns the engine and the store for the life of the program, and the
/// engine reads its values and shows its progress through it.
class frmCorvane : public QWidget, public Host {
  Q_DECLARE_TR_FUNCTIONS(frmCorvane)

public:
  /// The window of a program started in `startFolder`, offering the volumes
  /// mounted at `volumeRoots` in its drive list.
  frmCorvane(Desktop& desktop, const QString& startFolder, const QStringList& volumeRoots);

  /// Takes `path`, a file's full path, as the input file, as if it had
  /// been chosen in the open-file dialog.
  void TakeInputFile(const QString& path);
  /// Takes `path`, named on the program's command line, as the input file;
  /// one that is not there is not taken, and a box says so.
  void TakeStartFile(const QString& path);

  /// Opens the window centred in `available`, the screen's area without
  /// its panels, as large as drawn or as its captions and the grid's rows
  /// need, and no larger than fits there.
  void PlaceOnScreen(const QRect& available);
  /// Whether choosing an input file still moves the folder list.
  bool AutoPath() const { return autoPath_; }

  void RunButtonChanged(RunButton button) override;
  void RunBegan() override;
  void StorageCleared() override;
  void CounterChanged(Panel panel, Count count) override;
  void SecurityFound(Count number, std::string_view name) override;
  void FileNamed(Count number, std::string_view fileName) override;
  void FileSettled(const SecurityFileAccount& file) override;
  void LogReady() override;
  void PumpEvents() override;
  void WaitingOnInput() override;

  void ShowMessage(const MessageReport& report, const RunRequest& request) override;
  AlreadyThereAnswer AskAboutRecordsAlreadyThere(const AlreadyThereReport& report,
                                                 const RunRequest& request) override;
  ReplacingAnswer AskAboutReplacing(const ReplacingReport& report,
                                    const RunRequest& request) override;
  ClockReading Now() override;

protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void CreateControls(const QString& startFolder, const QStringList& volumeRoots);
  QPushButton* NewButton(const QString& caption, const QString& name);
  QLineEdit* NewLockedBox(const QString& name);
  QLabel* NewLabel(const QString& caption, const QString& name);
  void FitLayoutToCaptions();
  void LayOutControls();
  void NameControls();
  void DescribeViewLog();
  void DescribeOutputPath(const QString& gone);
  void ConnectHandlers();
  void Form_Load();
  void ShowFocusFromTheStart();

  void cmdBrowseInput_Click();
  void txtOutputPath_Change();
  void Dir1_OpenFolderGone(const QString& gone);
  void Dir1_Change();
  void Dir1_KeyPress(int keyAscii);
  void Dir1_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
  void Drive1_Change();
  void cmdRun_Click();
  void cmdViewLog_Click();
  void cmdExit_Click();
  void cmdUndo_Click();
  void EnableUndo();
  void MarkTakenBack(const TakeBackAccount& account);

  RunRequest RequestOfBoxes() const;
  void ShowNothingFound(const NothingFoundReport& report, const RunRequest& request);
  void ShowCutShort(const CutShortReport& report, const RunRequest& request);
  void RefreshProgress();
  void DropClicksMadeDuringRun();
  void TakeDrop(const QMimeData& data);

  Desktop& desktop_;
  Twips twips_;
  std::string companion_; ///< how the over-limit advice names the companion

  QPushButton* cmdBrowseInput = nullptr;
  QLineEdit* txtInputFile = nullptr;
  QPushButton* cmdExit = nullptr;
  QPushButton* cmdRun = nullptr;
  KeyedStatusBar* StatusBar1 = nullptr;
  QLabel* Label3 = nullptr;
  FolderList* Dir1 = nullptr;
  DriveList* Drive1 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* txtOutputPath = nullptr;
  QLabel* Label1 = nullptr;
  SecuritiesGrid* MSFlexGrid1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* cmdViewLog = nullptr;
  QCheckBox* OptAppend = nullptr;
  QPushButton* cmdUndo = nullptr;

  bool placed_ = false; ///< whether the window has found its place on the screen
  bool autoPath_ = false;
  QString dialogFileName_; ///< the file the open-file dialog last returned
  /// Whether About / View Log reads "View Log": from the first run on.
  bool viewLogOpensLog_ = false;
  QElapsedTimer sincePump_;
  bool droppingRunClicks_ = false;
  Engine engine_{*this}; // last: it holds on to the window
};

} // namespace corvane::ui
