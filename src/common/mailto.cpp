#include "common/mailto.h"

#include <QUrl>

namespace {
QString Encoded(const QString& value, const QByteArray& keep = {}) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}
}  // namespace

QString MailtoLink(const QString& address, const QString& subject, const QString& body) {
  QString link = QStringLiteral("mailto:") + Encoded(address, "@");
  QChar separator = QLatin1Char('?');
  for (const auto& [name, value] : {std::pair{QStringLiteral("subject"), subject},
                                    std::pair{QStringLiteral("body"), body}}) {
    if (value.isEmpty()) continue;
    link += separator + name + QLatin1Char('=') + Encoded(value);
    separator = QLatin1Char('&');
  }
  return link;
}
