/*
 * Shows a log in the desktop's text editor. If the editor cannot be started, a box offers the
 * remaining fallbacks and is asked again until a way works or Close is chosen: each chosen way is
 * removed from the list, and when it fails its failure text becomes the next box's message. When
 * no ways remain, a last message gives the log's path.
 */
#include "log_viewer.h"

#include "desktop.h"
#include "version.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QList>

namespace corvane::ui {
namespace {

// Qt's own caption of a Close button, in the desktop's language.
QString CloseCaption() {
  // Borrows Qt's translated Close caption from a button box that is thrown away.
  const QDialogButtonBox buttons(QDialogButtonBox::Close);
  return buttons.button(QDialogButtonBox::Close)->text();
}

} // namespace

void LogViewer::View(const QString& log) {
  if (desktop_.OpenInTextEditor(log))
    return;
  QList<Way> ways = {Way::OpenFolder, Way::CopyPath};
  QString text = tr("No text editor could be started to show the log\n%1").arg(log);
  const QString title = QString::fromLatin1(kAppTitle);
  while (!ways.isEmpty()) {
    QStringList captions;
    for (const Way way : ways)
      captions.append(Caption(way));
    captions.append(CloseCaption());
    // Close is appended after the ways, so its index is always the last one.
    const int close = int(captions.size()) - 1;
    const int chosen = desktop_.Ask(
        owner_,
        {{text, MessageIcon::Information, title, Advice(ways)}, captions, 0, close});
    if (chosen == close)
      return;
    // The chosen index matches `ways` because the captions were built in that order; removing the
    // way means it is not offered again. For example, if Open Folder fails, the next box offers
    // only Copy Path and Close.
    const Way way = ways.takeAt(chosen);
    if (Take(way, log))
      return;
    text = Failure(way, log);
  }
  desktop_.ShowMessage(owner_, {tr("Neither the file manager nor the clipboard could be used. "
                                   "The log is\n%1")
                                    .arg(log),
                                MessageIcon::Information, title});
}

bool LogViewer::Take(Way way, const QString& log) {
  switch (way) {
  case Way::OpenFolder:
    return desktop_.OpenFolder(QFileInfo(log).absolutePath());
  case Way::CopyPath:
    return desktop_.CopyText(log);
  }
  return false;
}

QString LogViewer::Caption(Way way) {
  switch (way) {
  case Way::OpenFolder:
    return tr("Open &Folder");
  case Way::CopyPath:
    return tr("Copy &Path");
  }
  return {};
}

// What to do next, by the ways that remain.
QString LogViewer::Advice(const QList<Way>& ways) {
  // The loop calls this only while ways remain; with two, the advice names both, otherwise it
  // names the one left.
  if (ways.size() > 1)
    return tr("Open the log's folder in the file manager, or copy the log's path to open it with "
              "a program of your choice.");
  switch (ways.front()) {
  case Way::OpenFolder:
    return tr("Open the log's folder in the file manager, and the log from there.");
  case Way::CopyPath:
    return tr("Copy the log's path to open it with a program of your choice.");
  }
  return {};
}

QString LogViewer::Failure(Way way, const QString& log) {
  switch (way) {
  case Way::OpenFolder:
    return tr("No file manager could be started to show the folder of the log\n%1").arg(log);
  case Way::CopyPath:
    return tr("The path of the log could not be copied: the desktop has no clipboard.\n%1").arg(log);
  }
  return {};
}

} // namespace corvane::ui
