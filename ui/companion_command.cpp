/*
 * Picks what a terminal user types to start the companion: the bare name when the search path
 * finds it, else an executable found beside the program or in ../cli.
 */
#include "companion_command.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvane::ui {

QString CompanionCommand(const QString& programFolder) {
  const QString name = QStringLiteral("kxcorvane-cli");
  if (!QStandardPaths::findExecutable(name).isEmpty())
    return name;
  const QDir folder(programFolder);
  for (const QString& beside : {name, QStringLiteral("../cli/") + name}) {
    const QFileInfo companion(folder.filePath(beside));
    if (companion.isFile() && companion.isExecutable())
      return QDir::cleanPath(companion.absoluteFilePath());
  }
  // When nothing is found, the bare name still tells the user what to type.
  return name;
}

} // namespace corvane::ui
