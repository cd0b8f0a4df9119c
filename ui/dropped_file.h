#pragma once

#include <QString>

class QMimeData;

namespace corvane::ui {

/// What a drop onto the window brings: the full path of the one local file
/// it holds, or, when it holds anything else, a short text saying why it
/// cannot be the input file.
struct DroppedFile {
  QString path;
  QString refusal;
};

/// Whether `data` could be dropped at all: it names files or other places.
bool NamesPlaces(const QMimeData& data);

/// Reads a drop: one local file is taken; several places, a folder, or a
/// place that is not on this computer are refused.
DroppedFile ReadDrop(const QMimeData& data);

} // namespace corvane::ui
