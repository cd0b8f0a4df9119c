#include "folder_list.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

namespace corvane::ui {
namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPerLevel = 10;

/// Draws each entry shifted right by its depth, so the list reads as the
/// branch of a tree it is.
class IndentDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem shifted(option);
    shifted.rect.setLeft(option.rect.left() + Indent(index));
    QStyledItemDelegate::paint(painter, shifted, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(index), 0);
  }

private:
  static int Indent(const QModelIndex& index) {
    return index.data(kDepthRole).toInt() * kIndentPerLevel;
  }
};

// The folder itself when it exists, else the nearest one above it that does:
// a folder may vanish while the list shows it.
QString ExistingFolder(const QString& folder) {
  QString path = QDir::cleanPath(QDir(folder.isEmpty() ? QStringLiteral("/") : folder).absolutePath());
  while (!QFileInfo(path).isDir() && path != QLatin1String("/"))
    path = QFileInfo(path).path();
  return path;
}

// The run of digits, or of other characters, that starts at `at`.
QStringView Chunk(QStringView text, qsizetype at) {
  const bool digits = text[at].isDigit();
  qsizetype end = at;
  while (end < text.size() && text[end].isDigit() == digits)
    ++end;
  return text.sliced(at, end - at);
}

QStringView WithoutLeadingZeros(QStringView digits) {
  qsizetype at = 0;
  while (at + 1 < digits.size() && digits[at] == QLatin1Char('0'))
    ++at;
  return digits.sliced(at);
}

int CompareNumbers(QStringView a, QStringView b) {
  a = WithoutLeadingZeros(a);
  b = WithoutLeadingZeros(b);
  if (a.size() != b.size())
    return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

// Names as a file manager orders them: letters without regard to case, and
// runs of digits by their value, so "b9" comes before "b10".
bool NaturalLess(const QString& left, const QString& right) {
  qsizetype l = 0, r = 0;
  while (l < left.size() && r < right.size()) {
    const QStringView a = Chunk(left, l), b = Chunk(right, r);
    l += a.size();
    r += b.size();
    const int order = a[0].isDigit() && b[0].isDigit() ? CompareNumbers(a, b)
                                                       : a.compare(b, Qt::CaseInsensitive);
    if (order != 0)
      return order < 0;
  }
  if (left.size() - l != right.size() - r)
    return left.size() - l < right.size() - r;
  return left < right;
}

QStringList Subfolders(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::sort(names.begin(), names.end(), NaturalLess);
  return names;
}

QString ChildPath(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

FolderList::FolderList(const QString& folder, QWidget* parent)
    : QListWidget(parent), path_(ExistingFolder(folder)) {
  setItemDelegate(new IndentDelegate(this));
  setUniformItemSizes(true);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderList::FollowDisk);
  Relist();
}

void FolderList::SetPath(const QString& folder) {
  const QString path = ExistingFolder(folder);
  if (path == path_ && told_)
    return;
  told_ = true;
  if (path != path_) {
    path_ = path;
    Relist();
  }
  emit Changed();
}

// Files written into the open folder (a run's own) change nothing shown.
// The highlighted entry stays highlighted while it is there: a folder that
// appears must not move the user's place in the list.
void FolderList::FollowDisk() {
  const QString path = ExistingFolder(path_);
  if (path != path_) {
    const QString gone = std::exchange(path_, path);
    told_ = false;
    Relist();
    emit OpenFolderGone(gone);
    return;
  }
  if (Subfolders(path_) == subfolders_)
    return;
  const QString highlighted = HighlightedPath();
  Relist();
  for (int row = 0; row < count(); ++row) {
    if (item(row)->data(kPathRole).toString() == highlighted)
      setCurrentRow(row);
  }
}

QString FolderList::HighlightedPath() const {
  const QListWidgetItem* entry = currentItem();
  return entry ? entry->data(kPathRole).toString() : path_;
}

void FolderList::Relist() {
  clear();
  const QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString above = QStringLiteral("/");
  QStringList openFolders = {above};
  AddEntry(above, above, 0, true);
  for (int depth = 0; depth < parts.size(); ++depth) {
    above = ChildPath(above, parts[depth]);
    openFolders.append(above);
    AddEntry(parts[depth], above, depth + 1, true);
  }
  const int openRow = count() - 1;
  subfolders_ = Subfolders(path_);
  for (const QString& name : subfolders_)
    AddEntry(name, ChildPath(path_, name), int(parts.size()) + 1, false);
  setCurrentRow(openRow);
  scrollToItem(item(openRow), QAbstractItemView::PositionAtTop);
  Watch(openFolders);
}

// The open folder shows its subfolders coming and going, and each folder
// above it the removal or renaming of the one below.
void FolderList::Watch(const QStringList& openFolders) {
  const QStringList watched = watcher_.directories();
  if (!watched.isEmpty())
    watcher_.removePaths(watched);
  watcher_.addPaths(openFolders);
}

void FolderList::AddEntry(const QString& name, const QString& path, int depth, bool open) {
  auto* entry = new QListWidgetItem(
      style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon), name, this);
  entry->setData(kPathRole, path);
  entry->setData(kDepthRole, depth);
  entry->setToolTip(path);
  entry->setData(Qt::AccessibleDescriptionRole, path);
}

void FolderList::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const int keyAscii = enter ? 13 : (event->text().isEmpty() ? 0 : event->text().at(0).unicode());
  emit KeyPressed(keyAscii);
  QListWidget::keyPressEvent(event);
}

// Any button highlights the entry under the pointer, the right one too.
void FolderList::mousePressEvent(QMouseEvent* event) {
  QListWidgetItem* entry = itemAt(event->position().toPoint());
  if (entry && event->button() != Qt::LeftButton)
    setCurrentItem(entry);
  QListWidget::mousePressEvent(event);
}

void FolderList::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  emit MouseReleased(event->button(), event->modifiers(), event->position().toPoint());
}

// The first click of a double click has already opened its entry and
// re-listed; the second press must not highlight whatever entry now lies
// under the pointer, or a double click would descend two levels.
void FolderList::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

} // namespace corvane::ui
