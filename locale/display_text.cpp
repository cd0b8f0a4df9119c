/*
 * Decodes the bytes as UTF-8 in one stateless pass; a single invalid sequence anywhere makes the
 * whole text Latin-1 instead. CR LF then becomes LF.
 */
#include "display_text.h"

#include <QStringDecoder>

namespace corvane::locale {

QString DisplayText(std::string_view bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  if (utf8.hasError())
    text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

} // namespace corvane::locale
