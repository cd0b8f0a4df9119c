#pragma once

#include "message_report.h"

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

  virtual std::string RunCaption() = 0;
  virtual void SetRunCaption(std::string_view caption) = 0;
  virtual void SetViewLogCaption(std::string_view caption) = 0;
  virtual void SetViewLogEnabled(bool enabled) = 0;

  /// Status panels, addressed by "Lines", "Trans", "SecPay" or "Sorted".
  virtual void SetPanelText(std::string_view key, std::string_view text) = 0;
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

  /// A modal message with an OK button, its text, icon and title as
  /// `report` gives them; returns when the user closed it. The rest of the
  /// report says what the message is about.
  virtual void ShowMessage(const MessageReport& report) = 0;
  /// At the end of a run that read its whole input and found no investment
  /// transaction in it, after the run's files were closed.
  virtual void ShowNothingFound(const NothingFoundReport&) {}

  virtual ClockReading Now() = 0;
};

} // namespace corvane
