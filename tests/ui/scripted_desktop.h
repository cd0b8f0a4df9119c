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
  std::optional<int> AskChoice(QWidget* owner, const ui::BoxMessage& message,
                               const QStringList& choices) override;
  void ShowAboutBox(QWidget* owner) override;
  bool OpenInTextEditor(const QString& path) override;
  bool OpenFolder(const QString& folder) override;
  bool CopyText(const QString& text) override;
  bool StartProgram(const QString& path) override;

  /// The dialog's next answers, first first; an empty text stands for
  /// Cancel, as does running out of answers.
  std::deque<QString> dialogAnswers;
  /// The choice boxes' next answers, first first: a choice's index, or
  /// nothing for Close, as running out of answers is.
  std::deque<std::optional<int>> choiceAnswers;
  bool editorStarts = true;
  bool fileManagerStarts = true;
  bool clipboardTakes = true;
  bool programsStart = true;
  /// Runs at every message, after it is recorded: while the user would
  /// read it.
  std::function<void()> onMessage;

  std::vector<DialogCall> dialogs;
  std::vector<Message> messages;
  /// The choice boxes shown, each with the choices it offered.
  std::vector<std::pair<Message, QStringList>> choiceBoxes;
  int aboutBoxes = 0;
  QStringList editedFiles;
  QStringList openedFolders; ///< every opening asked for, failed ones too
  QStringList copiedTexts;   ///< every copy asked for, failed ones too
  QStringList startedPrograms; ///< every start asked for, failed ones too
};

} // namespace corvane::testing
