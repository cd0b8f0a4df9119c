#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace corvane::ui {

/// Where a window opens: its client area at `wanted`, made smaller where
/// the window with its `frame` would not fit in `available` (the screen
/// without its panels), though never below `minimum`, and the whole window
/// centred there, its title bar kept on the screen.
QRect OpeningPlace(QSize wanted, QSize minimum, const QMargins& frame, const QRect& available);

} // namespace corvane::ui
