#pragma once

#include "desktop.h"

namespace corvane::ui {

/// The desktop as Qt reaches it: the platform's own file dialog where it
/// has one, Qt's message boxes, and the editor the desktop associates with
/// plain text.
class QtDesktop : public Desktop {
public:
  std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& title,
                                        const QStringList& filters,
                                        const QString& offered) override;
  void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                   const QString& title) override;
  void ShowAboutBox(QWidget* owner) override;
  bool OpenInTextEditor(const QString& path) override;
  bool StartProgram(const QString& path) override;
};

} // namespace corvane::ui
