/*
 * Gives Google Test a PrintTo for QString, QStringList, QPoint and QRect, so failed expectations
 * show them as quoted UTF-8 text, a braced list of quoted texts, (x, y) or (x, y WxH).
 */
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>

// Lets test failures show Qt's texts as text rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (const QString& text : texts)
    *out << ' ' << '"' << text.toStdString() << '"';
  *out << " }";
}
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}
