#pragma once

#include "desktop.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace corvane::testing {

/// A desktop that answers the window's dialogs from a script and records
/// what the window asked of it.
class ScriptedDesktop : public ui::Desktop {
public:
  struct DialogCall {
    QString title;
    QStringList filters;
    QString offered;
  };
  struct Message {
    QString text;
    MessageIcon icon;
    QString title;
    QString explanation = {};
    bool operator==(const Message&) const = default;
  };

  std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& title,
                                        const QStringList& filters,
                                        const QString& offered) override;
  void ShowMessage(QWidget* owner, const ui::BoxMessage& message) override;
  /// Records the question and gives `answer`, or the preferred answer when
  /// none is set.
  int Ask(QWidget* owner, const ui::BoxQuestion& question) override;
  void ShowAboutBox(QWidget* owner) override;
  bool OpenInTextEditor(const QString& path) override;
  bool StartProgram(const QString& path) override;

  /// The dialog's next answers, first first; an empty text stands for
  /// Cancel, as does running out of answers.
  std::deque<QString> dialogAnswers;
  bool editorStarts = true;
  bool programsStart = true;
  /// Runs at every message, after it is recorded: while the user would
  /// read it.
  std::function<void()> onMessage;

  std::optional<int> answer;

  std::vector<DialogCall> dialogs;
  std::vector<ui::BoxQuestion> questions;
  std::vector<Message> messages;
  int aboutBoxes = 0;
  QStringList editedFiles;
  QStringList startedPrograms; ///< every start asked for, failed ones too
};

} // namespace corvane::testing
