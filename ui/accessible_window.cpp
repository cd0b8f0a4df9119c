#include "accessible_window.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace corvane::ui {
namespace {

// Qt gives a plain widget the role of a window's inside; a QAccessibleWidget
// of a window names it by its caption already.
QAccessibleInterface* WindowInterface(const QString& classname, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (classname != QLatin1String("QWidget") || !widget || !widget->isWindow())
    return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void InstallAccessibleWindows() { QAccessible::installFactory(WindowInterface); }

} // namespace corvane::ui
