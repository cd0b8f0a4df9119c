#pragma once

#include <QLabel>
#include <QStringList>
#include <QTextLayout>

namespace corvane::ui {

/// Lays `layout` out in lines `width` wide, from the top, and returns its
/// height. A quoted text ("!Type:Invst", „…“, «…») that fits on a line is
/// never broken across two: the line ends before it instead. A word longer
/// than a line, such as a folder's long name, breaks where it must rather
/// than running past the edge.
qreal LayOutKeepingQuotes(QTextLayout& layout, qreal width);

/// A word-wrapping plain-text label that breaks its lines as
/// `LayOutKeepingQuotes` does. Its text stays as given, so what a screen
/// reader reads and what a person copies is the text itself: a part of it
/// selected with the mouse (or all of it, Ctrl+A) is copied with Ctrl+C or
/// the context menu.
///
/// It asks for the width of its longest line, up to a comfortable reading
/// width, so that a command written on a line of its own stays whole.
class WholeQuotesLabel : public QLabel {
  Q_OBJECT

public:
  explicit WholeQuotesLabel(const QString& text, QWidget* parent = nullptr);

  /// The text cut where its lines break `width` pixels wide: joined, they
  /// are the text again.
  QStringList Lines(int width) const;
  QString SelectedText() const;

  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void SelectAll();
  // The label's text, laid out in no lines yet.
  QTextLayout NewLayout() const;
  // Lays the text out at the label's size; where its first line starts.
  QPointF LayOut(QTextLayout& layout) const;
  // The place in the text nearest `point`, between two characters or, by
  // `between`, the character under it.
  int PositionAt(QPointF point,
                 QTextLine::CursorPosition between = QTextLine::CursorBetweenCharacters) const;
  // The room the text has beside the label's margins.
  int TextWidth(int width) const;
  int WidestLine() const;
  int ReadingWidth() const;

  // The selection runs from where the mouse went down to where it is.
  int anchor_ = 0;
  int cursor_ = 0;
};

} // namespace corvane::ui
