#pragma once

#include "host.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace corvane::ui {

/// A message box as the user sees it.
struct BoxMessage {
  QString text;
  MessageIcon icon = MessageIcon::None;
  QString title;
  /// Shown below the text, in plain words; empty for none.
  QString explanation = {};
};

/// A question as the user sees it, with the answers it offers as buttons,
/// in their order.
struct BoxQuestion {
  BoxMessage message;
  QStringList answers;
  /// The answer Enter gives.
  int preferred = 0;
  /// The answer Esc and the close box give.
  int cancel = 0;
};

/// What the window asks of the desktop around it: the modal dialogs and
/// message boxes that wait for the user, and the programs it starts. The
/// program uses `QtDesktop`; tests answer in its place, so that no real
/// dialog ever waits for a person in a test.
class Desktop {
public:
  virtual ~Desktop() = default;

  /// An open-file dialog offering `offered`; the chosen file's full path,
  /// or nothing when the user cancelled.
  virtual std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& title,
                                                const QStringList& filters,
                                                const QString& offered) = 0;
  /// A modal message with an OK button.
  virtual void ShowMessage(QWidget* owner, const BoxMessage& message) = 0;
  /// A modal question; the index of the answer chosen.
  virtual int Ask(QWidget* owner, const BoxQuestion& question) = 0;
  /// The program's About box, modal.
  virtual void ShowAboutBox(QWidget* owner) = 0;
  /// Opens `path` in the desktop's text editor without waiting for it;
  /// false when no editor could be started.
  virtual bool OpenInTextEditor(const QString& path) = 0;
  /// Opens `folder` in the desktop's file manager without waiting for it;
  /// false when none could be started.
  virtual bool OpenFolder(const QString& folder) = 0;
  /// Puts `text` on the clipboard; false when the desktop has none that
  /// took it.
  virtual bool CopyText(const QString& text) = 0;
  /// Starts the program at `path`, with no arguments and no shell, without
  /// waiting for it; false when it could not be started.
  virtual bool StartProgram(const QString& path) = 0;
};

} // namespace corvane::ui
