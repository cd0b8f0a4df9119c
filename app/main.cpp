#include "desktop_language.h"
#include "drive_list.h"
#include "frm_corvane.h"
#include "qt_desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

// The desktop opens a QIF file with the program by naming it as the only
// argument: it starts as the input file, as if chosen in the dialog.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const corvane::DesktopLanguage language(QLocale::system());
  corvane::ui::QtDesktop desktop;
  corvane::ui::frmCorvane window(desktop, QDir::currentPath(), corvane::ui::UserVolumeRoots());
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1)
    window.TakeInputFile(QFileInfo(arguments.at(1)).absoluteFilePath());
  window.show();
  return QApplication::exec();
}
