/*
 * Centres a window in the available area, its client area as wanted but no larger than the room
 * its frame leaves and no smaller than its minimum.
 */
#include "window_place.h"

#include <algorithm>

namespace corvane::ui {

QRect OpeningPlace(QSize wanted, QSize minimum, const QMargins& frame, const QRect& available) {
  const QSize room = available.size().shrunkBy(frame);
  const QSize client = wanted.boundedTo(room).expandedTo(minimum);
  const QSize whole = client.grownBy(frame);
  const int left = available.left() + (available.width() - whole.width()) / 2;
  // Clamped so that the frame's top never starts above the available area, even when the minimum
  // makes the window taller than it.
  const int top = available.top() + std::max(0, (available.height() - whole.height()) / 2);
  return {QPoint(left + frame.left(), top + frame.top()), client};
}

} // namespace corvane::ui
