/*
 * Lists the mounted volumes a user would recognise and backs a combo box of them, where each
 * item's data is a mount point. DriveList maps any path to the item whose root holds it most
 * closely, and keeps for each volume the folder last remembered on it, so that switching volumes
 * returns there.
 */
#include "drive_list.h"

#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace corvane::ui {
namespace {

bool IsPseudoFileSystem(const QByteArray& type) {
  static const QSet<QByteArray> kPseudo = {
      "autofs",  "binfmt_misc", "bpf",      "cgroup",  "cgroup2", "configfs", "debugfs",
      "devpts",  "devtmpfs",    "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs",
      "proc",    "pstore",      "ramfs",    "rpc_pipefs", "securityfs", "squashfs",
      "sysfs",   "tmpfs",       "tracefs",  "overlay", "fuse.portal", "fuse.gvfsd-fuse"};
  return kPseudo.contains(type);
}

bool IsSystemPlace(const QString& root) {
  static const QStringList kSystemFolders = {
      QStringLiteral("/proc"), QStringLiteral("/sys"),  QStringLiteral("/dev"),
      QStringLiteral("/run"),  QStringLiteral("/boot"), QStringLiteral("/snap"),
      QStringLiteral("/var/lib"), QStringLiteral("/etc")};
  for (const QString& folder : kSystemFolders) {
    // The added slash stops a prefix from matching a sibling: "/run" covers "/run/media" but not
    // "/runtime".
    if (root == folder || root.startsWith(folder + QLatin1Char('/')))
      return true;
  }
  return false;
}

bool Holds(const QString& root, const QString& path) {
  // The root already ends in a slash, so adding another would match nothing; every absolute path
  // is under it.
  if (root == QLatin1String("/"))
    return path.startsWith(QLatin1Char('/'));
  return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

QStringList UserVolumeRoots() {
  // The root is skipped in the loop and added here, so it is listed even when mountedVolumes
  // leaves it out; it also sorts first.
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString root = volume.rootPath();
    if (root == QLatin1String("/") || !volume.isValid() || !QFileInfo(root).isDir() ||
        IsPseudoFileSystem(volume.fileSystemType()) || IsSystemPlace(root))
      continue;
    roots.append(root);
  }
  // A place reported by more than one mounted volume would otherwise be listed twice.
  roots.removeDuplicates();
  roots.sort();
  return roots;
}

DriveList::DriveList(const QStringList& roots, const QString& folder, QWidget* parent)
    : QComboBox(parent) {
  for (const QString& root : roots) {
    const QString name = QStorageInfo(root).name();
    addItem(name.isEmpty() ? root : QStringLiteral("%1  [%2]").arg(root, name), root);
  }
  setCurrentIndex(IndexHolding(folder));
  RememberFolder(folder);
  connect(this, &QComboBox::currentIndexChanged, this, &DriveList::Changed);
}

QString DriveList::Drive() const { return currentData().toString(); }

void DriveList::SetDriveFrom(const QString& path) { setCurrentIndex(IndexHolding(path)); }

QString DriveList::CurrentFolder() const {
  const QString drive = Drive();
  // A volume with nothing remembered yet falls back to its mount point.
  return currentFolders_.value(drive, drive);
}

void DriveList::RememberFolder(const QString& folder) {
  const int index = IndexHolding(folder);
  if (index >= 0)
    currentFolders_.insert(itemData(index).toString(), folder);
}

// The volume whose mount point is the longest one above `path`.
int DriveList::IndexHolding(const QString& path) const {
  int best = -1;
  qsizetype bestLength = -1;
  for (int index = 0; index < count(); ++index) {
    const QString root = itemData(index).toString();
    // The strictly longer root wins: with "/" and "/media/usb", the path "/media/usb/a" picks the
    // USB entry. A path no root holds leaves -1, which clears the selection.
    if (Holds(root, path) && root.size() > bestLength) {
      best = index;
      bestLength = root.size();
    }
  }
  return best;
}

} // namespace corvane::ui
