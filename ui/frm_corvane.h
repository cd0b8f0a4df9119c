#pragma once

#include "engine.h"
#include "host.h"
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
  Engine& engine() { return engine_; }

  std::string InputFileText() override;
  std::string OutputPathText() override;
  bool AppendTicked() override;

  void SetRunButton(RunButton button) override;
  void SetViewLogCaption(std::string_view caption) override;
  void SetViewLogEnabled(bool enabled) override;

  void SetPanel(Panel panel, std::optional<Count> count) override;
  void SetCell(int row, int column, std::string_view text) override;
  void AppendRow() override;
  void ResetGrid() override;
  void PumpEvents() override;
  void WaitingOnInput() override;

  void ShowMessage(const MessageReport& report) override;
  AlreadyThereAnswer AskAboutRecordsAlreadyThere(const AlreadyThereReport& report) override;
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
  void ConnectHandlers();
  void Form_Load();
  void ShowFocusFromTheStart();

  void cmdBrowseInput_Click();
  void txtOutputPath_Change();
  void Dir1_Change();
  void Dir1_KeyPress(int keyAscii);
  void Dir1_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
  void Drive1_Change();
  void cmdRun_Click();
  void cmdViewLog_Click();
  void cmdExit_Click();

  void MarkFiles(const RunAccount& account);
  void ShowNothingFound(const NothingFoundReport& report);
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

  bool placed_ = false; ///< whether the window has found its place on the screen
  bool autoPath_ = false;
  QString dialogFileName_; ///< the file the open-file dialog last returned
  std::string viewLogCaption_ = "About";
  QElapsedTimer sincePump_;
  bool droppingRunClicks_ = false;
  Engine engine_{*this}; // last: it holds on to the window
};

} // namespace corvane::ui
