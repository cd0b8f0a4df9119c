#include "qt_desktop.h"

#include "frm_about.h"
#include "memory_registry.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace corvane::ui {

std::optional<QString> QtDesktop::ChooseOpenFile(QWidget* owner, const QString& title,
                                                 const QStringList& filters,
                                                 const QString& offered) {
  QString selectedFilter = filters.value(0);
  const QString file = QFileDialog::getOpenFileName(owner, title, offered,
                                                    filters.join(QStringLiteral(";;")),
                                                    &selectedFilter);
  if (file.isEmpty())
    return std::nullopt;
  return file;
}

void QtDesktop::ShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                            const QString& title) {
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                  title, text, QMessageBox::Ok, owner);
  box.exec();
}

void QtDesktop::ShowAboutBox(QWidget* owner) {
  MemoryRegistry registry = DesktopRegistry();
  frmAbout box(owner, *this, registry);
  box.exec();
}

bool QtDesktop::StartProgram(const QString& path) {
  return QProcess::startDetached(path, {});
}

// A URL built from the path, never a command line: a log path with blanks,
// quotes or "$" opens as it is.
bool QtDesktop::OpenInTextEditor(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace corvane::ui
