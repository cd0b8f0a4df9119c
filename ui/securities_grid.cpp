#include "securities_grid.h"

#include "display_text.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace corvane::ui {

/// The grid's cells as bytes. The view learns of new rows and changed cells
/// only at `Publish`; until then it shows the rows it knows.
class GridModel : public QAbstractTableModel {
public:
  struct Row {
    std::array<std::string, SecuritiesGrid::kColumns> cells;
    QString note;
    bool failure = false;
  };

  explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : published_;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : SecuritiesGrid::kColumns;
  }
  // A screen reader gets the whole text, which the cell may show cut short,
  // and the row's note as its description; the tooltip gives the note, or
  // else the whole text.
  QVariant data(const QModelIndex& index, int role) const override {
    // Rows dropped by a reset stay in the view until the next publish.
    if (!index.isValid() || std::size_t(index.row()) >= rows_.size())
      return {};
    const Row& row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return locale::DisplayText(row.cells[std::size_t(index.column())]);
    case Qt::ToolTipRole:
      return row.note.isEmpty() ? locale::DisplayText(row.cells[std::size_t(index.column())])
                                : row.note;
    case Qt::AccessibleDescriptionRole:
      return row.note.isEmpty() ? QVariant() : QVariant(row.note);
    case Qt::DecorationRole:
      return index.column() == 1 && !row.note.isEmpty() ? QVariant(Sign(row.failure)) : QVariant();
    default:
      return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headings_.size())
      return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  void SetHeadings(const QStringList& headings) {
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, SecuritiesGrid::kColumns - 1);
  }

  std::vector<Row>& rows() { return rows_; }
  void MarkChanged() { changed_ = true; }

  void Publish() {
    if (!changed_)
      return;
    changed_ = false;
    const int rows = int(rows_.size());
    if (rows < published_) {
      beginRemoveRows({}, rows, published_ - 1);
      published_ = rows;
      endRemoveRows();
    } else if (rows > published_) {
      beginInsertRows({}, published_, rows - 1);
      published_ = rows;
      endInsertRows();
    }
    if (published_ > 0)
      emit dataChanged(index(0, 0), index(published_ - 1, SecuritiesGrid::kColumns - 1));
  }

private:
  static QIcon Sign(bool failure) {
    return QApplication::style()->standardIcon(failure ? QStyle::SP_MessageBoxWarning
                                                       : QStyle::SP_MessageBoxInformation);
  }

  std::vector<Row> rows_;
  QStringList headings_;
  int published_ = 0;
  bool changed_ = false;
};

SecuritiesGrid::SecuritiesGrid(QWidget* parent)
    : QTableView(parent), model_(new GridModel(this)) {
  setModel(model_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The two columns share the grid's width, however wide the window is.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrap(false);
  // Tab leaves the grid for the next control; the arrow keys move inside it.
  setTabKeyNavigation(false);
}

// A cell whose text fits shows it all: no tooltip repeats it, unless its
// row has a note.
bool SecuritiesGrid::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip)
    return QTableView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QString text = index.data(Qt::ToolTipRole).toString();
  const QRect cell = visualRect(index);
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  const bool noted = index.data(Qt::AccessibleDescriptionRole).isValid();
  if (!index.isValid() ||
      (!noted && fontMetrics().horizontalAdvance(text) + margin <= cell.width())) {
    QToolTip::hideText();
    return true;
  }
  // A note is a sentence or two, which a tooltip written as a paragraph
  // wraps; a name stays on its line.
  QToolTip::showText(help->globalPos(),
                     noted ? QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()) : text, viewport(),
                     cell);
  return true;
}

void SecuritiesGrid::SetCell(int row, int column, std::string_view text) {
  model_->rows()[std::size_t(row)].cells[std::size_t(column)].assign(text);
  model_->MarkChanged();
}

void SecuritiesGrid::MarkRow(int row, const QString& note, bool failure) {
  GridModel::Row& marked = model_->rows()[std::size_t(row)];
  marked.note = note;
  marked.failure = failure;
  model_->MarkChanged();
}

void SecuritiesGrid::AppendRow() {
  model_->rows().emplace_back();
  model_->MarkChanged();
}

void SecuritiesGrid::Reset(int rows) {
  model_->rows().assign(std::size_t(rows), {});
  model_->MarkChanged();
}

void SecuritiesGrid::SetRowCount(int rows) {
  model_->rows().resize(std::size_t(rows));
  model_->MarkChanged();
}

void SecuritiesGrid::SetColumnHeadings(const QStringList& headings) { model_->SetHeadings(headings); }

void SecuritiesGrid::Refresh() { model_->Publish(); }

// Around the rows lies the frame the style draws, which a style sheet may
// make wider than the frame's own width says.
int SecuritiesGrid::HeightFor(int rows) const {
  return rows * verticalHeader()->defaultSectionSize() + height() - viewport()->height();
}

int SecuritiesGrid::VisibleRows() const {
  return viewport()->height() / verticalHeader()->defaultSectionSize();
}

int SecuritiesGrid::RowCount() const { return model_->rowCount(); }

QString SecuritiesGrid::CellText(int row, int column) const {
  return CellData(row, column, Qt::DisplayRole).toString();
}

QVariant SecuritiesGrid::CellData(int row, int column, int role) const {
  return model_->data(model_->index(row, column), role);
}

} // namespace corvane::ui
