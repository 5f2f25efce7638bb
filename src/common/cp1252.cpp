#include "common/cp1252.h"

#include <array>

namespace {
// Characters of the bytes 0x80..0x9F; the five bytes without one keep their own code.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> MakeTable() {
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
  return table;
}
constexpr std::array<char16_t, 256> kTable = MakeTable();

// The byte of a character, or -1 when the code page has none.
int ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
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
  for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = QChar(kTable[quint8(bytes[i])]);
  return text;
}

bool IsCp1252(const QString& text) {
  bool all = true;
  ForEachByte(text, [&](int b) { all = all && b >= 0; });
  return all;
}
