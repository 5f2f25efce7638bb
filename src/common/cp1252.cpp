#include "common/cp1252.h"

namespace {
// The byte of a character, or -1 when the code page has none.
int ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252Characters[std::size_t(0x80 + i)] == c) return 0x80 + i;
  return -1;
}

// Calls f with the byte of each character of the text, -1 for a character outside.
template <typename F>
void ForEachByte(const QString& text, F f) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A pair of surrogates is one character, outside the code page like a lone surrogate.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    f(c.isSurrogate() ? -1 : ByteOf(c.unicode()));
  }
}
}  // namespace

QByteArray ToCp1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  ForEachByte(text, [&](int b) { bytes += b < 0 ? '?' : char(b); });
  return bytes;
}

QString FromCp1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = QChar(kCp1252Characters[quint8(bytes[i])]);
  return text;
}

bool IsCp1252(const QString& text) {
  bool all = true;
  ForEachByte(text, [&](int b) { all = all && b >= 0; });
  return all;
}
