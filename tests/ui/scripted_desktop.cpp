/*
 * Implements the scripted desktop's calls: each one first records its arguments in a public list,
 * then answers from the front of a queue or from a fixed flag. A test therefore queues answers
 * before acting and checks the records afterwards.
 */
#include "scripted_desktop.h"

namespace corvane::testing {

std::optional<QString> ScriptedDesktop::ChooseOpenFile(QWidget*, const QString& title,
                                                       const QStringList& filters,
                                                       const QString& offered) {
  dialogs.push_back({title, filters, offered});
  if (dialogAnswers.empty())
    return std::nullopt;
  const QString answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  // An empty queued answer counts as Cancel, so a test can refuse one dialog and answer the next.
  if (answer.isEmpty())
    return std::nullopt;
  return answer;
}

void ScriptedDesktop::ShowMessage(QWidget*, const ui::BoxMessage& message) {
  messages.push_back({message.text, message.icon, message.title, message.explanation});
  if (onMessage)
    onMessage();
}

int ScriptedDesktop::Ask(QWidget*, const ui::BoxQuestion& question) {
  questions.push_back(question);
  if (answers.empty())
    return question.preferred;
  const std::optional<int> answer = answers.front();
  answers.pop_front();
  // A queued nullopt gives the question's cancel index, as Esc would; an empty queue has already
  // fallen back to the preferred index.
  return answer.value_or(question.cancel);
}

void ScriptedDesktop::ShowAboutBox(QWidget*) { ++aboutBoxes; }

bool ScriptedDesktop::OpenInTextEditor(const QString& path) {
  editedFiles.append(path);
  return editorStarts;
}

bool ScriptedDesktop::OpenFolder(const QString& folder) {
  openedFolders.append(folder);
  return fileManagerStarts;
}

bool ScriptedDesktop::CopyText(const QString& text) {
  copiedTexts.append(text);
  return clipboardTakes;
}

bool ScriptedDesktop::StartProgram(const QString& path) {
  startedPrograms.append(path);
  return programsStart;
}

} // namespace corvane::testing
