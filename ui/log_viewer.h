#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class QWidget;

namespace corvane::ui {

class Desktop;

/// Shows a run's processing log in the desktop's text editor. Where no
/// editor starts, a box names the log and offers the ways on that remain:
/// its folder in the file manager, or its path on the clipboard; when none
/// of them works either, a last box says so.
class LogViewer {
  Q_DECLARE_TR_FUNCTIONS(LogViewer)

public:
  LogViewer(Desktop& desktop, QWidget* owner) : desktop_(desktop), owner_(owner) {}

  void View(const QString& log);

private:
  enum class Way { OpenFolder, CopyPath };

  bool Take(Way way, const QString& log);
  static QString Caption(Way way);
  static QString Failure(Way way, const QString& log);
  static QString Advice(const QList<Way>& ways);

  Desktop& desktop_;
  QWidget* owner_;
};

} // namespace corvane::ui
