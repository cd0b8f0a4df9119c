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
  return answer.value_or(question.preferred);
}

void ScriptedDesktop::ShowAboutBox(QWidget*) { ++aboutBoxes; }

bool ScriptedDesktop::OpenInTextEditor(const QString& path) {
  editedFiles.append(path);
  return editorStarts;
}

bool ScriptedDesktop::StartProgram(const QString& path) {
  startedPrograms.append(path);
  return programsStart;
}

} // namespace corvane::testing
