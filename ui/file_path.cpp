#include "file_path.h"

namespace corvane::ui {

QString GetFilePath(const QString& FileName) {
  const qsizetype slash = FileName.lastIndexOf(QLatin1Char('/'));
  if (slash < 0)
    return FileName;
  // The root alone has nothing before its slash, and is still a folder.
  return slash == 0 ? QStringLiteral("/") : FileName.left(slash);
}

} // namespace corvane::ui
