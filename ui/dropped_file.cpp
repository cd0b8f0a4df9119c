/*
 * Judges a drag-and-drop payload as an input file. NamesPlaces only checks whether the data
 * carries any URLs, and ReadDrop accepts exactly one local non-folder, giving its absolute path or
 * a translated reason.
 */
#include "dropped_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace corvane::ui {
namespace {

QString Refusal(const char* text) { return QCoreApplication::translate("DroppedFile", text); }

} // namespace

bool NamesPlaces(const QMimeData& data) { return data.hasUrls() && !data.urls().isEmpty(); }

DroppedFile ReadDrop(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  // Zero URLs is refused here too.
  if (urls.size() != 1)
    return {{}, Refusal(QT_TRANSLATE_NOOP("DroppedFile", "Drop one file at a time: the input is a single QIF file."))};
  if (!urls.front().isLocalFile())
    return {{}, Refusal(QT_TRANSLATE_NOOP("DroppedFile", "Only a file on this computer can be the input file."))};
  const QFileInfo file(urls.front().toLocalFile());
  // Only folders are refused here; a missing file or one that is not QIF passes through with its
  // path.
  if (file.isDir())
    return {{}, Refusal(QT_TRANSLATE_NOOP("DroppedFile", "A folder cannot be the input file: drop a QIF file, or choose the output folder in the folder list."))};
  return {file.absoluteFilePath(), {}};
}

} // namespace corvane::ui
