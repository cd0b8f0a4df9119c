#include "whole_quotes_label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane::ui {
namespace {

// Lines of up to this many characters stay whole; longer ones wrap.
constexpr int kReadingColumns = 80;

struct Quote {
  qsizetype open = 0;
  qsizetype close = 0; // the closing mark's position
};

// The mark that closes a quote `open` begins: "..." in English, „...“ in
// German, «...» in French and Spanish; none for any other character.
QChar ClosingMark(QChar open) {
  switch (open.unicode()) {
  case u'"':
    return QLatin1Char('"');
  case u'\u201E':
    return QChar(u'\u201C');
  case u'\u00AB':
    return QChar(u'\u00BB');
  default:
    return {};
  }
}

std::vector<Quote> QuotesIn(const QString& text) {
  std::vector<Quote> quotes;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar closing = ClosingMark(text[at]);
    const qsizetype close = closing.isNull() ? -1 : text.indexOf(closing, at + 1);
    if (close < 0)
      continue;
    quotes.push_back({at, close});
    at = close;
  }
  return quotes;
}

// Where the line from `start` must end instead of at `end` so as not to
// break a quote that fits on a line: the last place before the quote where
// a line may break; `end` when no quote is broken or none can be helped.
qsizetype KeptEnd(const QTextLayout& layout, const std::vector<Quote>& quotes, qsizetype start,
                  qsizetype end, qreal width) {
  const auto broken = std::find_if(quotes.begin(), quotes.end(), [end](const Quote& quote) {
    return quote.open < end && end <= quote.close;
  });
  if (broken == quotes.end())
    return end;
  const QString& text = layout.text();
  const QString quoted = text.mid(broken->open, broken->close - broken->open + 1);
  if (QFontMetricsF(layout.font()).horizontalAdvance(quoted) > width)
    return end;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  breaks.setPosition(broken->open + 1);
  const qsizetype before = breaks.toPreviousBoundary();
  return before > start ? before : end;
}

} // namespace

qreal LayOutKeepingQuotes(QTextLayout& layout, qreal width) {
  QTextOption option = layout.textOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  const std::vector<Quote> quotes = QuotesIn(layout.text());
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    const qsizetype start = line.textStart();
    const qsizetype end = start + line.textLength();
    const qsizetype kept = KeptEnd(layout, quotes, start, end, width);
    // Laid out again only as wide as the text before the quote: the line
    // then ends where a line may break before it.
    if (kept != end)
      line.setLineWidth(line.cursorToX(int(kept)));
    line.setPosition({0, height});
    height += line.height();
  }
  layout.endLayout();
  return height;
}

WholeQuotesLabel::WholeQuotesLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::IBeamCursor);
}

QStringList WholeQuotesLabel::Lines(int width) const {
  QTextLayout layout = NewLayout();
  LayOutKeepingQuotes(layout, TextWidth(width));
  QStringList lines;
  for (int at = 0; at < layout.lineCount(); ++at)
    lines << text().mid(layout.lineAt(at).textStart(), layout.lineAt(at).textLength());
  return lines;
}

QString WholeQuotesLabel::SelectedText() const {
  return text().mid(std::min(anchor_, cursor_), std::abs(cursor_ - anchor_));
}

bool WholeQuotesLabel::hasHeightForWidth() const { return true; }

int WholeQuotesLabel::heightForWidth(int width) const {
  QTextLayout layout = NewLayout();
  const qreal height = LayOutKeepingQuotes(layout, TextWidth(width));
  return int(std::ceil(height)) + this->height() - contentsRect().height() + 2 * margin();
}

QSize WholeQuotesLabel::sizeHint() const {
  const int sides = width() - TextWidth(width());
  const int width = std::min(WidestLine(), ReadingWidth()) + sides;
  return {width, heightForWidth(width)};
}

QSize WholeQuotesLabel::minimumSizeHint() const { return sizeHint(); }

void WholeQuotesLabel::paintEvent(QPaintEvent*) {
  QTextLayout layout = NewLayout();
  const QPointF origin = LayOut(layout);
  QTextLayout::FormatRange selection;
  selection.start = std::min(anchor_, cursor_);
  selection.length = std::abs(cursor_ - anchor_);
  selection.format.setBackground(palette().brush(QPalette::Highlight));
  selection.format.setForeground(palette().brush(QPalette::HighlightedText));
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  layout.draw(&painter, origin, {selection});
}

void WholeQuotesLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return QLabel::mousePressEvent(event);
  anchor_ = cursor_ = PositionAt(event->position());
  update();
}

void WholeQuotesLabel::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton))
    return QLabel::mouseMoveEvent(event);
  cursor_ = PositionAt(event->position());
  update();
}

// As elsewhere on X11 and Wayland, a selection is also the primary
// selection, which the middle button pastes.
void WholeQuotesLabel::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::LeftButton && clipboard->supportsSelection() &&
      !SelectedText().isEmpty())
    clipboard->setText(SelectedText(), QClipboard::Selection);
  QLabel::mouseReleaseEvent(event);
}

void WholeQuotesLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return QLabel::mouseDoubleClickEvent(event);
  // The word, or the run of blanks or the mark, under the mouse.
  const int character = PositionAt(event->position(), QTextLine::CursorOnCharacter);
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text());
  words.setPosition(character + 1);
  anchor_ = int(words.toPreviousBoundary());
  words.setPosition(character);
  cursor_ = int(words.toNextBoundary());
  update();
}

void WholeQuotesLabel::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && !SelectedText().isEmpty())
    return QGuiApplication::clipboard()->setText(SelectedText());
  if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
    return;
  }
  QLabel::keyPressEvent(event);
}

void WholeQuotesLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(tr("&Copy"), this,
                                 [this] { QGuiApplication::clipboard()->setText(SelectedText()); });
  copy->setEnabled(!SelectedText().isEmpty());
  menu.addAction(tr("Select &All"), this, &WholeQuotesLabel::SelectAll);
  menu.exec(event->globalPos());
}

void WholeQuotesLabel::SelectAll() {
  anchor_ = 0;
  cursor_ = int(text().size());
  update();
}

QPointF WholeQuotesLabel::LayOut(QTextLayout& layout) const {
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const qreal height = LayOutKeepingQuotes(layout, area.width());
  qreal top = area.top();
  if (alignment() & Qt::AlignVCenter)
    top += (area.height() - height) / 2;
  else if (alignment() & Qt::AlignBottom)
    top += area.height() - height;
  return {qreal(area.left()), top};
}

// On the line at the point's height, or on the first or last line above or
// below the text.
int WholeQuotesLabel::PositionAt(QPointF point, QTextLine::CursorPosition between) const {
  QTextLayout layout = NewLayout();
  const QPointF at = point - LayOut(layout);
  if (layout.lineCount() == 0)
    return 0;
  int index = 0;
  while (index + 1 < layout.lineCount() && at.y() >= layout.lineAt(index).rect().bottom())
    ++index;
  return layout.lineAt(index).xToCursor(at.x(), between);
}

// A line end in the text ends a line on screen.
QTextLayout WholeQuotesLabel::NewLayout() const {
  return QTextLayout(QString(text()).replace(QLatin1Char('\n'), QChar::LineSeparator), font(),
                     this);
}

int WholeQuotesLabel::TextWidth(int width) const {
  return width - (this->width() - contentsRect().width()) - 2 * margin();
}

// Measured as the lines are laid out, not glyph by glyph, whose rounding
// can differ by a pixel and wrap the line.
int WholeQuotesLabel::WidestLine() const {
  QTextLayout layout = NewLayout();
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    line.setLineWidth(0);
  layout.endLayout();
  return int(std::ceil(layout.maximumWidth()));
}

int WholeQuotesLabel::ReadingWidth() const {
  return kReadingColumns * QFontMetrics(font(), this).averageCharWidth();
}

} // namespace corvane::ui
