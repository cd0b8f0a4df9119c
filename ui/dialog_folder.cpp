/*
 * Keeps the open-file dialog's starting folder in a per-user INI settings file. Remember stores a
 * chosen file's folder, and Offered reads it back until a file is chosen.
 */
#include "dialog_folder.h"

#include <QFileInfo>
#include <QSettings>

namespace corvane::ui {
namespace {

const QString kKey = QStringLiteral("InputFileDialog/Folder");

QSettings ProgramSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kxcorvane"),
                   QStringLiteral("kxcorvane"));
}

} // namespace

QString DialogFolder::Offered(const QString& lastFile) {
  if (!lastFile.isEmpty())
    return lastFile;
  const QString folder = ProgramSettings().value(kKey).toString();
  // A folder deleted since it was stored is dropped, so the dialog uses its own default.
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    return {};
  return folder;
}

void DialogFolder::Remember(const QString& file) {
  ProgramSettings().setValue(kKey, QFileInfo(file).absolutePath());
}

} // namespace corvane::ui
