/*
 * Pins the scrambled form of texts as upper-case hex, two digits for each code page byte, and the
 * way back, including which spellings Decrypt accepts.
 */
#include "common/crypt.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "support/print.h"

namespace {

// "A" is byte 0x41, and 0x41 ^ 0x23 = 0x62. These fixed values catch a change made to both
// directions at once, which a round trip would miss.
TEST(Crypt, KnownValues) {
  const struct { QString plain, hex; } cases[] = {{"", ""}, {"A", "62"}, {"ABC", "62489A"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Crypt::Encrypt(c.plain), c.hex);
    EXPECT_EQ(Crypt::Decrypt(c.hex), c.plain);
  }
}

// Lower-case digits are accepted. A lone "6" is only an odd trailing digit, so it gives an empty
// text, whereas a character that is not a hex digit gives nullopt.
TEST(Crypt, DecryptSpellings) {
  EXPECT_EQ(Crypt::Decrypt("62489a"), "ABC");
  EXPECT_EQ(Crypt::Decrypt("62489A7"), "ABC");  // the odd trailing digit is ignored
  EXPECT_EQ(Crypt::Decrypt("6"), "");
  for (const char* bad : {"6G", "62 48", "62-8", "x2489A", "62489Z"})
    EXPECT_EQ(Crypt::Decrypt(bad), std::nullopt) << bad;
}

// The twelve characters repeat 25 times, so 300 characters must give 600 digits.
TEST(Crypt, RoundTripOfLongAndAccentedTexts) {
  QString text;
  for (int i = 0; i < 300; ++i) text += QChar(u"AZ09 €àì,;\\\u0081"[i % 12]);
  const QString hex = Crypt::Encrypt(text);
  EXPECT_EQ(hex.size(), 600);
  EXPECT_TRUE(QRegularExpression("^[0-9A-F]*$").match(hex).hasMatch());
  EXPECT_EQ(Crypt::Decrypt(hex), text);
  EXPECT_EQ(Crypt::Decrypt(hex.toLower()), text);
}

TEST(Crypt, ScramblesTheCodePageBytes) {
  // "€" is the byte 0x80 (0x80 ^ 0x23 = 0xA3), not the low byte of U+20AC.
  EXPECT_EQ(Crypt::Encrypt(QStringLiteral(u"\u20AC")), "A3");
  EXPECT_EQ(Crypt::Decrypt("A3"), QStringLiteral(u"\u20AC"));
  EXPECT_EQ(Crypt::Decrypt(Crypt::Encrypt(QStringLiteral(u"NOLEGGIO€"))),
            QStringLiteral(u"NOLEGGIO€"));
}

}  // namespace
