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
  /// Records the question and gives the next of `answers`.
  int Ask(QWidget* owner, const ui::BoxQuestion& question) override;
  void ShowAboutBox(QWidget* owner) override;
  bool OpenInTextEditor(const QString& path) override;
  bool OpenFolder(const QString& folder) override;
  bool CopyText(const QString& text) override;
  bool StartProgram(const QString& path) override;

  /// The dialog's next answers, first first; an empty text stands for
  /// Cancel, as does running out of answers.
  std::deque<QString> dialogAnswers;
  /// The questions' next answers, first first: an answer's index, or
  /// nothing for Esc (the question's cancel answer). Running out of them
  /// gives the preferred answer, as Enter does.
  std::deque<std::optional<int>> answers;
  bool editorStarts = true;
  bool fileManagerStarts = true;
  bool clipboardTakes = true;
  bool programsStart = true;
  /// Runs at every message, after it is recorded: while the user would
  /// read it.
  std::function<void()> onMessage;

  std::vector<DialogCall> dialogs;
  std::vector<ui::BoxQuestion> questions;
  std::vector<Message> messages;
  int aboutBoxes = 0;
  QStringList editedFiles;
  QStringList openedFolders; ///< every opening asked for, failed ones too
  QStringList copiedTexts;   ///< every copy asked for, failed ones too
  QStringList startedPrograms; ///< every start asked for, failed ones too
};

} // namespace corvane::testing
