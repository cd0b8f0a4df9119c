#pragma once

#include <QString>

namespace corvane::ui {

/// How a person starts the command-line companion from a terminal, for a
/// window program that lies in `programFolder`: "kxcorvane-cli" where the
/// PATH finds it, else its own path beside the window program (in the same
/// folder once installed, in the build tree's cli folder after a build).
QString CompanionCommand(const QString& programFolder);

} // namespace corvane::ui
