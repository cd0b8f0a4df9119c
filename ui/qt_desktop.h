#pragma once

#include "desktop.h"

#include <memory>

class QMessageBox;

namespace corvane::ui {

/// The message box that shows `message`, not yet shown: wide enough that a
/// window manager's title bar shows its whole title.
std::unique_ptr<QMessageBox> NewMessageBox(QWidget* owner, const BoxMessage& message);

/// The desktop as Qt reaches it: the platform's own file dialog where it
/// has one, Qt's message boxes, the editor the desktop associates with
/// plain text, its file manager and its clipboard.
class QtDesktop : public Desktop {
public:
  std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& title,
                                        const QStringList& filters,
                                        const QString& offered) override;
  void ShowMessage(QWidget* owner, const BoxMessage& message) override;
  int Ask(QWidget* owner, const BoxQuestion& question) override;
  void ShowAboutBox(QWidget* owner) override;
  bool OpenInTextEditor(const QString& path) override;
  bool OpenFolder(const QString& folder) override;
  bool CopyText(const QString& text) override;
  bool StartProgram(const QString& path) override;
};

} // namespace corvane::ui
