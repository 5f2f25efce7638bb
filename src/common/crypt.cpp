/*
 * Scrambles a text into hexadecimal digits and back. Both directions start from the same key, XOR
 * each byte with the key's high byte and derive the next key from the scrambled byte, so the bytes
 * must be handled in order from the first.
 */
#include "common/crypt.h"

#include "common/cp1252.h"

namespace {
constexpr quint16 kStartKey = 9205;

// One step of the running key, fed with the scrambled byte in both directions.
quint16 NextKey(quint16 key, quint8 scrambled) {
  return quint16((quint32(scrambled) + key) * 47305u + 63928u);
}

int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}
}  // namespace

namespace Crypt {

QString Encrypt(const QString& text) {
  static const char kDigits[] = "0123456789ABCDEF";
  QString hex;
  quint16 key = kStartKey;
  for (const char plain : ToCp1252(text)) {
    // "AA" becomes "624B": the first key is 0x23F5, 0x41 ^ 0x23 is 0x62, and the key after it,
    // 0x0A07, gives 0x41 ^ 0x0A.
    const quint8 s = quint8(plain) ^ quint8(key >> 8);
    hex += QLatin1Char(kDigits[s >> 4]);
    hex += QLatin1Char(kDigits[s & 15]);
    key = NextKey(key, s);
  }
  return hex;
}

std::optional<QString> Decrypt(const QString& hex) {
  QByteArray plain;
  quint16 key = kStartKey;
  for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {  // a trailing odd digit is ignored
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    const quint8 s = quint8(high * 16 + low);
    plain += char(s ^ quint8(key >> 8));
    key = NextKey(key, s);
  }
  return FromCp1252(plain);
}

}  // namespace Crypt
