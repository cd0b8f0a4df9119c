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
  using corvane::Panel;
  const std::pair<Panel, corvane::Count> fullest[] = {
      {Panel::Lines, 32767}, {Panel::Trans, 5000}, {Panel::SecPay, 5000}, {Panel::Sorted, 5000}};
  for (const auto& [panel, count] : fullest)
    window.CounterChanged(panel, count);
  window.WaitingOnInput(); // puts the texts on screen
  std::printf("%d %g\n", window.width(), window.devicePixelRatioF());
  for (const auto& [key, count] : fullest) {
    const QLabel* panel =
        window.findChild<QLabel*>(QString::fromLatin1(corvane::PanelKey(key)));
    const QPoint left = panel->mapTo(&window, QPoint(0, 0));
    std::printf("%d %d\n", left.x(), left.x() + panel->width() - 1);
  }
  return 0;
}
