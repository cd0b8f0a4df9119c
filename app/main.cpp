#include "drive_list.h"
#include "frm_corvane.h"
#include "qt_desktop.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  corvane::ui::QtDesktop desktop;
  corvane::ui::frmCorvane window(desktop, QDir::currentPath(), corvane::ui::UserVolumeRoots());
  window.show();
  return QApplication::exec();
}
