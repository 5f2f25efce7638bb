/*
 * Builds mailto links in two ways: MailtoLink encodes whole values with Qt's percent-encoding,
 * while MailtoValue goes through its text and escapes single characters.
 */
#include "common/mailto.h"

#include <QUrl>

namespace {
QString Encoded(const QString& value, const QByteArray& keep = {}) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}
}  // namespace

QString MailtoLink(const QString& address, const QString& subject, const QString& body) {
  QString link = QStringLiteral("mailto:") + Encoded(address, "@");
  // The first part written takes "?" and a later one "&", so a body without a subject still
  // follows a "?".
  QChar separator = QLatin1Char('?');
  for (const auto& [name, value] :
       {std::pair{QStringLiteral("subject"), subject}, std::pair{QStringLiteral("body"), body}}) {
    if (value.isEmpty()) continue;
    link += separator + name + QLatin1Char('=') + Encoded(value);
    separator = QLatin1Char('&');
  }
  return link;
}

QString MailtoValue(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (const QChar c : value) {
    const char16_t u = c.unicode();
    // A line feed (code 10) gives "A", padded to "%0A".
    if (u < 32 || u == 127 || QStringView(u"%&?#=+\"").contains(c))
      out += QLatin1Char('%') + QString::number(int(u), 16).toUpper().rightJustified(2, u'0');
    else
      out += c;
  }
  return out;
}
