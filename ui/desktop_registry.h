// DesktopRegistry, the registry stand-in filled with this desktop's system information program.
#pragma once

#include "memory_registry.h"

#include <QStringList>

namespace corvane::ui {

/// This desktop's registry as the About box reads it: the first lookup's
/// key holds, as "PATH", the full path of the desktop's system information
/// program when one is installed; nothing else is in it. The programs are
/// looked for in `folders`, or along the search path when none are given.
MemoryRegistry DesktopRegistry(const QStringList& folders = {});

} // namespace corvane::ui
