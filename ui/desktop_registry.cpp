// DesktopRegistry, the registry stand-in as this desktop fills it.
#include "desktop_registry.h"

#include <QStandardPaths>

namespace corvane::ui {
namespace {

// The system information programs of the common Linux desktops, the most
// telling first.
const QStringList kSystemInfoPrograms = {
    QStringLiteral("kinfocenter"),          QStringLiteral("hardinfo2"),
    QStringLiteral("hardinfo"),             QStringLiteral("gnome-system-monitor"),
    QStringLiteral("mate-system-monitor"),  QStringLiteral("xfce4-taskmanager"),
    QStringLiteral("lxtask")};

} // namespace

MemoryRegistry DesktopRegistry(const QStringList& folders) {
  MemoryRegistry registry;
  for (const QString& program : kSystemInfoPrograms) {
    const QString path = QStandardPaths::findExecutable(program, folders);
    if (path.isEmpty())
      continue;
    // Stored as a string value is: with its terminating NUL.
    registry.SetValue(kHkeyLocalMachine, kSysInfoKey, kSysInfoValue, kRegSz,
                      path.toStdString() + '\0');
    break;
  }
  return registry;
}

} // namespace corvane::ui
