#include "accessible_interfaces.h"

#include "drive_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace corvane::ui {
namespace {

/// The drive list as a combo box with its own name. Qt's combo box takes
/// the selected entry as its name on Linux, so a screen reader would call
/// the list "/" and never say what it is for.
class AccessibleDriveList : public QAccessibleWidget {
public:
  explicit AccessibleDriveList(DriveList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value)
      return List()->currentText();
    return QAccessibleWidget::text(kind);
  }
  // Its one child is the list of volumes it opens, with the selected one
  // current.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == List()->view() ? 0 : -1;
  }
  QStringList actionNames() const override {
    return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction())
      List()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }

private:
  DriveList* List() const { return static_cast<DriveList*>(widget()); }
};

QAccessibleInterface* InterfaceFor(const QString& classname, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget)
    return nullptr;
  // Qt gives a plain widget the role of a window's inside; a window's
  // QAccessibleWidget is named by its caption.
  if (classname == QLatin1String("QWidget") && widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (auto* list = qobject_cast<DriveList*>(widget))
    return new AccessibleDriveList(list);
  return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(InterfaceFor); }

} // namespace corvane::ui
