// Prints where the window's status panels stand once they show a full run's
// longest texts, on Qt's offscreen platform at the scale the environment
// sets (QT_SCALE_FACTOR): the window's width and its device pixel ratio on
// the first line, then each panel's left and right edge in the window, one
// panel a line.

#include "frm_corvane.h"
#include "keyed_status_bar.h"
#include "qt_desktop.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  corvane::ui::QtDesktop desktop;
  corvane::ui::frmCorvane window(desktop, QDir::tempPath(), {QStringLiteral("/")});
  window.show();
  const std::pair<const char*, const char*> fullest[] = {
      {"Lines", "Lines: 32767"}, {"Trans", "Trans: 5000"}, {"SecPay", "Sec: 5000"},
      {"Sorted", "QIF files: 5000"}};
  for (const auto& [key, text] : fullest)
    window.SetPanelText(key, text);
  window.WaitingOnInput(); // puts the texts on screen
  std::printf("%d %g\n", window.width(), window.devicePixelRatioF());
  for (const auto& [key, text] : fullest) {
    const QLabel* panel = window.findChild<QLabel*>(QString::fromLatin1(key));
    const QPoint left = panel->mapTo(&window, QPoint(0, 0));
    std::printf("%d %d\n", left.x(), left.x() + panel->width() - 1);
  }
  return 0;
}
