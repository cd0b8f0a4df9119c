#pragma once

#include <QIcon>

namespace corvane::ui {

/// The program's icon at 16, 32 and 48 pixels, for the window, the About
/// box and the desktop.
QIcon ProgramIcon();

} // namespace corvane::ui
