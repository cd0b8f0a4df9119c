#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <ostream>
#include <string>

namespace corvane::testing {

/// A test's text or path as Qt's text. Tests name their files in UTF-8.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline QString Q(const std::filesystem::path& path) { return Q(path.string()); }

} // namespace corvane::testing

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
