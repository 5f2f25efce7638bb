#pragma once
// The archives' code page, Windows-1252, converted by our own table (never the system's).
// The five bytes without a character map to U+0081, U+008D, U+008F, U+0090, U+009D and back,
// so every byte survives a load and a save; a character outside the code page becomes "?".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

// The character of each byte.
inline constexpr std::array<char16_t, 256> kCp1252Characters = [] {
  // Characters of the bytes 0x80..0x9F; the five bytes without one keep their own code.
  constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b);
  return table;
}();

QByteArray ToCp1252(const QString& text);
QString FromCp1252(QByteArrayView bytes);
// True when every character of the text has a byte in the code page.
bool IsCp1252(const QString& text);
