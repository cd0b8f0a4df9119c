#pragma once

#include "already_there.h"
#include "folder_lock.h"
#include "message_report.h"
#include "progress_display.h"
#include "records_replaced.h"

#include <optional>

#include <string>
#include <string_view>

namespace corvane {

/// The date and time texts of one moment, as the user's locale writes them.
struct ClockReading {
  std::string longDate; ///< e.g. "Tuesday, March 16, 1999"
  std::string time;     ///< hours and minutes, 12-hour clock, e.g. "10:42 AM"
};

/// Everything a run needs from the world around it: the window's values and
/// buttons, the progress display, message boxes, the event pump and the
/// clock. The window, the command-line companion and the tests each provide
/// one; the engine never talks to a screen itself.
class Host {
public:
  virtual ~Host() = default;

  /// The input file box: the full path of the chosen input, or empty.
  virtual std::string InputFileText() = 0;
  /// The output path box: the chosen output folder.
  virtual std::string OutputPathText() = 0;
  /// Whether "Append to existing QIF files" is ticked. A run asks once,
  /// when it opens its files.
  virtual bool AppendTicked() = 0;

  /// Shows what the Run/Stop button offers. The engine keeps the run's
  /// state itself; this is only what the user sees.
  virtual void SetRunButton(RunButton button) = 0;
  virtual void SetViewLogCaption(std::string_view caption) = 0;
  virtual void SetViewLogEnabled(bool enabled) = 0;

  /// Sets a status panel to show `count`, or, with none, its bare label as
  /// after a reset. PanelText gives the text the panel stands for.
  virtual void SetPanel(Panel panel, std::optional<Count> count) = 0;
  /// Securities grid; row and column count from 0.
  virtual void SetCell(int row, int column, std::string_view text) = 0;
  virtual void AppendRow() = 0;
  /// Clears every cell and brings the grid back to its 14 rows.
  virtual void ResetGrid() = 0;
  /// Lets pending window events run, a click on Stop among them.
  virtual void PumpEvents() = 0;
  /// Called every 50 ms or so while a run waits for its input to deliver
  /// (a named pipe without a writer, a writer that stalls), and at no other
  /// time. A click on Stop taken in here ends the wait: the run then stops
  /// as at any Stop, before its next line. The engine's own pump points
  /// are unaffected; a window lets its pending events run here, so that
  /// Stop and closing the window still work while the input is silent.
  virtual void WaitingOnInput() {}
  /// Called before the reader reads each line, inside investment sections
  /// or not, where the window runs no event pump. A host whose Stop needs
  /// no pump to arrive (a signal) takes it here, by clicking Run/Stop.
  virtual void BetweenLines() {}

  /// Another run holds the output folder, `holder` where the system tells:
  /// true to wait for it, false to give up, which fails the opening. Asked
  /// again every 50 ms or so while the run waits (`first` false then), so
  /// that a click on Stop taken in here ends the wait.
  virtual bool WaitForFolder(const LockHolder& /*holder*/, bool /*first*/) { return false; }

  /// A modal message with an OK button, its text, icon and title as
  /// `report` gives them; returns when the user closed it. The rest of the
  /// report says what the message is about.
  virtual void ShowMessage(const MessageReport& report) = 0;
  /// Asked once, before a run that appends writes any security file, when
  /// some of the records it would append are already in their files. As a
  /// run always did, unless the host says otherwise: append them all.
  virtual AlreadyThereAnswer AskAboutRecordsAlreadyThere(const AlreadyThereReport&) {
    return AlreadyThereAnswer::AppendAll;
  }

  /// Asked once, before a run that writes anew writes any security file,
  /// when some of the files it would replace hold records it would not
  /// write again. As a run always did, unless the host says otherwise:
  /// replace them.
  virtual ReplacingAnswer AskAboutReplacing(const ReplacingReport&) {
    return ReplacingAnswer::Replace;
  }

  virtual ClockReading Now() = 0;
};

} // namespace corvane
