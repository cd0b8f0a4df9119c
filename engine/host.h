#pragma once

#include "already_there.h"
#include "folder_lock.h"
#include "message_report.h"
#include "progress_display.h"
#include "records_replaced.h"
#include "run_account.h"
#include "run_request.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

/// The date and time texts of one moment, as the user's locale writes them.
struct ClockReading {
  std::string longDate; ///< e.g. "Tuesday, March 16, 1999"
  std::string time;     ///< hours and minutes, 12-hour clock, e.g. "10:42 AM"
};

/// The world around a run: it hears what the run does as it happens, and
/// answers the run's few questions. Every event has a do-nothing default,
/// so a host overrides only what it shows; the window, the command-line
/// companion and the tests each provide one. The engine never talks to a
/// screen itself, and never reads anything back from its host: what to run
/// comes in a RunRequest, and what the run did goes out in its account.
class Host {
public:
  virtual ~Host() = default;

  /// The Run/Stop button now offers `button`. The engine keeps the run's
  /// state itself; this is only what the user sees.
  virtual void RunButtonChanged(RunButton /*button*/) {}
  /// A run has begun: the About / View Log button now stands for the log,
  /// and stays disabled until LogReady.
  virtual void RunBegan() {}
  /// The store was emptied for a new run: no securities, no counts.
  virtual void StorageCleared() {}
  /// A status panel's count changed.
  virtual void CounterChanged(Panel /*panel*/, Count /*count*/) {}
  /// The reading met a security for the first time; `number` counts from 1.
  virtual void SecurityFound(Count /*number*/, std::string_view /*name*/) {}
  /// The output stage named security `number`'s file, and writes it next.
  virtual void FileNamed(Count /*number*/, std::string_view /*fileName*/) {}
  /// The output stage is done with one security's file, written or not; a
  /// stage that ended early settles those it never reached too.
  virtual void FileSettled(const SecurityFileAccount& /*file*/) {}
  /// The run's log is complete and closed.
  virtual void LogReady() {}

  /// Time to let pending window events run, a click on Stop among them.
  virtual void PumpEvents() {}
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
  virtual bool WaitForFolder(const LockHolder& /*holder*/, bool /*first*/,
                             const RunRequest& /*request*/) {
    return false;
  }

  /// A modal message with an OK button, its text, icon and title as
  /// `report` gives them, in the run `request` asked for; returns when the
  /// user closed it. The rest of the report says what the message is about.
  virtual void ShowMessage(const MessageReport& report, const RunRequest& request) = 0;
  /// Asked once, before a run that appends writes any security file, when
  /// some of the records it would append are already in their files. As a
  /// run always did, unless the host says otherwise: append them all.
  virtual AlreadyThereAnswer AskAboutRecordsAlreadyThere(const AlreadyThereReport& /*report*/,
                                                         const RunRequest& /*request*/) {
    return AlreadyThereAnswer::AppendAll;
  }

  /// Asked once, before a run that writes anew writes any security file,
  /// when some of the files it would replace hold records it would not
  /// write again. As a run always did, unless the host says otherwise:
  /// replace them.
  virtual ReplacingAnswer AskAboutReplacing(const ReplacingReport& /*report*/,
                                            const RunRequest& /*request*/) {
    return ReplacingAnswer::Replace;
  }

  virtual ClockReading Now() = 0;
};

} // namespace corvane
