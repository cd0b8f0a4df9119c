/*
 * Builds the program's icon from its 16, 32 and 48-pixel PNG resources.
 */
#include "program_icon.h"

namespace corvane::ui {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48})
    icon.addFile(QStringLiteral(":/icons/kxcorvane-%1.png").arg(size), QSize(size, size));
  return icon;
}

} // namespace corvane::ui
