#pragma once

namespace corvane::ui {

/// Lets screen readers know a top-level window built on a plain widget as
/// the window it is, named by its caption, rather than as an unnamed part
/// of one. Safe to call more than once.
void InstallAccessibleWindows();

} // namespace corvane::ui
