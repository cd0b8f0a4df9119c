/*
 * Measures whether widget captions fit their widgets and searches for a setting where all of them
 * do. FittingFont shrinks the font in half-point steps down to a floor, and FittingScale grows the
 * layout through the caller's place callback in 2% steps up to a ceiling. Both stop at the first
 * setting where AllFit finds every current and later caption fitting.
 */
#include "fitting_font.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace corvane::ui {
namespace {

constexpr double kSmallestPointSize = 6.0;
constexpr double kStep = 0.5;
constexpr int kButtonPadding = 6; // each side of a button's caption
// A layout grows in steps of this much; no desktop font needs it beyond the
// largest factor.
constexpr double kScaleStep = 0.02;
constexpr double kLargestScale = 8.0;

// Ampersands mark mnemonics and are not drawn, so they are measured without them.
QString Shown(QString caption) { return caption.remove(QLatin1Char('&')); }

// The room `caption` needs in `widget` at `font`, chrome included.
QSize NeededRoom(const QWidget* widget, const QString& caption, const QFont& font) {
  const QFontMetrics metrics(font);
  if (qobject_cast<const QPushButton*>(widget))
    return {metrics.horizontalAdvance(Shown(caption)) + 2 * kButtonPadding, metrics.height() + 2};
  if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
    const QStyle* style = box->style();
    // A check box adds the style's indicator and its gap to the label in front of the text.
    return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                metrics.horizontalAdvance(Shown(caption)) + 2,
            metrics.height()};
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    // A word-wrapping label may take all its width; it must not grow taller.
    const int margin = 2 * std::max(0, label->indent()) + 2;
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    // Bounded by the label's own width less its margin and by a huge height, so wrapped text
    // reports how tall it grows and unwrapped text reports its full width.
    const QRect text = metrics.boundingRect(QRect(0, 0, widget->width() - margin, 1 << 20),
                                            flags, caption);
    return {text.width() + margin, text.height()};
  }
  return {0, 0};
}

QString CaptionOf(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    return label->text();
  return {};
}

bool AllFit(const QList<QWidget*>& widgets, const QList<LaterCaption>& later, const QFont& font) {
  for (const QWidget* widget : widgets) {
    if (!CaptionFits(widget, CaptionOf(widget), font))
      return false;
  }
  for (const auto& [widget, caption] : later) {
    if (!CaptionFits(widget, caption, font))
      return false;
  }
  return true;
}

} // namespace

bool CaptionFits(const QWidget* widget, const QString& caption, const QFont& font) {
  const QSize room = NeededRoom(widget, caption, font);
  return room.width() <= widget->width() && room.height() <= widget->height();
}

QFont FittingFont(QFont font, const QList<QWidget*>& widgets, const QList<LaterCaption>& later) {
  // Counts down from the font's own size, never raising it: 10 pt tries 10, 9.5 and so on down to
  // 6.5.
  for (double size = font.pointSizeF(); size > kSmallestPointSize; size -= kStep) {
    font.setPointSizeF(size);
    if (AllFit(widgets, later, font))
      return font;
  }
  // When nothing fits above the floor, 6 pt is returned whether or not it fits.
  font.setPointSizeF(kSmallestPointSize);
  return font;
}

double FittingScale(const QFont& font, const QList<QWidget*>& widgets,
                    const QList<LaterCaption>& later, const std::function<void(double)>& place) {
  double scale = 1.0;
  for (; scale < kLargestScale; scale += kScaleStep) {
    place(scale);
    if (AllFit(widgets, later, font))
      return scale;
  }
  // Reached only at the ceiling, where the layout is placed once more even though nothing fit.
  place(scale);
  return scale;
}

} // namespace corvane::ui
