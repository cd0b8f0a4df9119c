#pragma once

#include <QString>

namespace corvane::ui {

/// The folder part of a file path: the text before its last "/", or the
/// whole text when it has none. A file in the root folder gives the root,
/// "/", as Main::FolderOf does.
QString GetFilePath(const QString& FileName);

} // namespace corvane::ui
