#pragma once

namespace corvane::ui {

/// Teaches screen readers what Qt cannot tell of the window's controls by
/// itself: a top-level window built on a plain widget is a window named by
/// its caption, not an unnamed part of one, and the drive list is known by
/// its name, with the selected volume as its value. Safe to call more than
/// once.
void InstallAccessibleInterfaces();

} // namespace corvane::ui
