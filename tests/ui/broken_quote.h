#pragma once

#include <QString>
#include <QStringList>

namespace corvane::testing {

/// The first quoted text ("...", „...“, «...» or « ... ») that `lines`
/// break across two lines; empty when each quote is whole on one line.
inline QString BrokenQuote(const QStringList& lines) {
  const QString opening = QStringLiteral("\"\u201E\u00AB");
  const QString closing = QStringLiteral("\"\u201C\u00BB");
  const QString text = lines.join(QString());
  QList<qsizetype> lineEnds;
  for (qsizetype end = 0; const QString& line : lines)
    lineEnds << (end += line.size());
  for (qsizetype open = 0; open < text.size(); ++open) {
    const qsizetype mark = opening.indexOf(text[open]);
    const qsizetype close = mark < 0 ? -1 : text.indexOf(closing[mark], open + 1);
    if (close < 0)
      continue;
    for (const qsizetype end : lineEnds)
      if (open < end && end <= close)
        return text.mid(open, close - open + 1);
    open = close;
  }
  return {};
}

} // namespace corvane::testing
