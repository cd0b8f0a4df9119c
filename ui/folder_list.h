#pragma once

#include <QFileSystemWatcher>
#include <QListWidget>
#include <QString>

namespace corvane::ui {

/// A list of folders: the open folder with every folder above it, then its
/// direct subfolders, one entry each, indented by depth. One entry is
/// highlighted, which need not be the open folder; each stands for a full
/// path.
///
/// The list only reports mouse-button releases and key presses; opening the
/// highlighted entry on them is the window's business. Setting the open
/// folder to a different one, whoever does it, re-lists the entries and
/// emits `Changed`.
///
/// The list follows the disk: a folder created, renamed or removed in the
/// open folder or above it appears or goes at once, and when the open
/// folder itself goes, the nearest folder above it that exists opens. That
/// move is the disk's, not the user's choice: it emits `OpenFolderGone`,
/// not `Changed`, and opening any entry afterwards emits `Changed`, the
/// folder the list moved to too.
class FolderList : public QListWidget {
  Q_OBJECT

public:
  FolderList(const QString& folder, QWidget* parent);

  /// The open folder's full path.
  QString Path() const { return path_; }
  /// Opens `folder`. The empty text stands for the root folder; a folder
  /// that no longer exists opens the nearest one above it that does.
  void SetPath(const QString& folder);
  /// The full path of the highlighted entry.
  QString HighlightedPath() const;

signals:
  void Changed();
  /// The open folder `gone` was renamed, moved or removed.
  void OpenFolderGone(const QString& gone);
  /// A key was pressed, with its character code (13 for Enter).
  void KeyPressed(int keyAscii);
  void MouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  void FollowDisk();
  void Relist();
  void Watch(const QStringList& openFolders);
  void AddEntry(const QString& name, const QString& path, int depth, bool open);

  QString path_;
  /// The open folder is the one `Changed` last told of.
  bool told_ = true;
  QStringList subfolders_; ///< as listed
  QFileSystemWatcher watcher_;
};

} // namespace corvane::ui
