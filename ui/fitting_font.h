#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QWidget;

namespace corvane::ui {

/// A caption a widget shows at some other time than now.
using LaterCaption = std::pair<const QWidget*, QString>;

/// The largest size of `font`, no larger than it is, at which the caption
/// of every widget (button, check box, label, a word-wrapping label's
/// whole text), and every caption in `later`, fits within its widget's
/// width and height, so a fixed layout stays readable with the desktop's
/// own font in every language.
QFont FittingFont(QFont font, const QList<QWidget*>& widgets,
                  const QList<LaterCaption>& later = {});

/// The smallest factor, 1 or more, by which a fixed layout must grow for the
/// caption of every widget, and every caption in `later`, to fit at `font`
/// as it is: `place` lays the widgets out grown by a factor, and the layout
/// is left at the factor returned.
double FittingScale(const QFont& font, const QList<QWidget*>& widgets,
                    const QList<LaterCaption>& later, const std::function<void(double)>& place);

/// Whether `caption` fits within `widget` at `font`.
bool CaptionFits(const QWidget* widget, const QString& caption, const QFont& font);

} // namespace corvane::ui
