#pragma once

#include <QString>

namespace corvane::ui {

/// The folder the open-file dialog opens in, kept across program starts in
/// the desktop's configuration folder (`kxcorvane/kxcorvane.ini`), so that
/// a monthly export is found where the last one was chosen.
class DialogFolder {
public:
  /// What the dialog offers: `lastFile` once a file was chosen in this
  /// program start; before that the folder of the file chosen in an
  /// earlier start while it still exists, and otherwise nothing, so that
  /// the dialog opens where the program was started.
  static QString Offered(const QString& lastFile);
  /// Keeps the folder of `file`, a full path, for the next program start.
  static void Remember(const QString& file);
};

} // namespace corvane::ui
