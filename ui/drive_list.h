#pragma once

#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>

namespace corvane::ui {

/// The mounted volumes a user would recognise: the root file system and the
/// disks, partitions and removable media mounted elsewhere, without the
/// system's pseudo file systems.
QStringList UserVolumeRoots();

/// The drive list: one entry a volume, the one holding the open folder
/// selected. Like a drive letter's current folder, each volume remembers the
/// folder last opened on it (its root at first). Changing the selection,
/// whoever does it, emits `Changed`.
class DriveList : public QComboBox {
  Q_OBJECT

public:
  /// Offers the volumes mounted at `roots` and selects the one holding `folder`.
  DriveList(const QStringList& roots, const QString& folder, QWidget* parent);

  /// The selected volume's mount point.
  QString Drive() const;
  /// Selects the volume that holds `path`.
  void SetDriveFrom(const QString& path);
  /// The folder last opened on the selected volume.
  QString CurrentFolder() const;
  /// Notes `folder` as the current folder of the volume that holds it.
  void RememberFolder(const QString& folder);

signals:
  void Changed();

private:
  int IndexHolding(const QString& path) const;

  QHash<QString, QString> currentFolders_;
};

} // namespace corvane::ui
