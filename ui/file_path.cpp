#include "file_path.h"

namespace corvane::ui {

QString GetFilePath(const QString& FileName) {
  const qsizetype slash = FileName.lastIndexOf(QLatin1Char('/'));
  if (slash < 0)
    return FileName;
  return FileName.left(slash);
}

} // namespace corvane::ui
