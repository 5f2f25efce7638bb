#pragma once
// Readable failure messages for Qt values in every test.
#include <QByteArray>
#include <QString>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << bytes.toHex(' ').toStdString();
}
