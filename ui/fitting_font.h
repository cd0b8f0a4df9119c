#pragma once

#include <QFont>
#include <QList>

class QWidget;

namespace corvane::ui {

/// The largest size of `font`, no larger than it is, at which the caption
/// of every widget (button, check box, label, a word-wrapping label's
/// whole text) fits within the widget's width and height, so a fixed layout
/// stays readable with the desktop's own font.
QFont FittingFont(QFont font, const QList<QWidget*>& widgets);

} // namespace corvane::ui
