#pragma once

#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::ui {

class GridModel;

/// A two-column text grid without heading rows or columns: one row a
/// security, its text as first read and its output file name. A text
/// longer than its cell is read whole by screen readers and shown whole in
/// the cell's tooltip.
///
/// As with the status bar, what a run writes reaches the screen at the next
/// `Refresh`, so that thousands of rows cost one update, not one each.
class SecuritiesGrid : public QTableView {
public:
  static constexpr int kColumns = 2;
  /// Rows the grid has before a run adds any.
  static constexpr int kShownRows = 14;

  explicit SecuritiesGrid(QWidget* parent);

  /// Replaces the text of an existing cell; row and column count from 0.
  void SetCell(int row, int column, std::string_view text);
  /// Adds one empty row after the last.
  void AppendRow();
  /// Marks a row with a note on its security's file, shown in a tooltip
  /// and read by screen readers as the row's description; a failure is
  /// marked with a warning sign before the file name, anything else with an
  /// information sign.
  void MarkRow(int row, const QString& note, bool failure);
  /// Empties every cell and mark, then keeps or adds rows up to `rows`,
  /// dropping the rest.
  void Reset(int rows);
  void SetRowCount(int rows);
  /// The columns' headings as screen readers announce them; the grid shows
  /// no heading row of its own.
  void SetColumnHeadings(const QStringList& headings);
  /// Shows what was written since the last refresh.
  void Refresh();
  /// The height at which the grid shows `rows` whole rows.
  int HeightFor(int rows) const;
  /// How many whole rows the grid shows at its present height.
  int VisibleRows() const;

  /// What the grid shows: its rows, a cell's text, and its data for `role`.
  int RowCount() const;
  QString CellText(int row, int column) const;
  QVariant CellData(int row, int column, int role) const;

protected:
  /// A cell too narrow for its text shows it whole in a tooltip.
  bool viewportEvent(QEvent* event) override;

private:
  GridModel* model_;
};

} // namespace corvane::ui
