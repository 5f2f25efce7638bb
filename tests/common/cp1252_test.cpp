/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, first over the
 * whole byte range, then on chosen characters and on text the code page cannot hold.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

#include "support/print.h"

namespace {

// The size check proves that each byte becomes exactly one UTF-16 unit, the bytes without a
// character included, so nothing is merged or dropped before the way back.
TEST(Cp1252, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all += char(b);
  const QString text = FromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_TRUE(IsCp1252(text));
  EXPECT_EQ(ToCp1252(text), all);
}

TEST(Cp1252, Characters) {
  const struct {
    char16_t c;
    quint8 byte;
  } cases[] = {
      {u'A', 0x41},
      {0x20AC, 0x80},
      {0x201A, 0x82},
      {0x0178, 0x9F},
      {0x2122, 0x99},
      {0x0152, 0x8C},
      {0x00EC, 0xEC},
      {0x00A0, 0xA0},
      {0x00FF, 0xFF},
      // the five bytes without a character keep their code
      {0x0081, 0x81},
      {0x008D, 0x8D},
      {0x008F, 0x8F},
      {0x0090, 0x90},
      {0x009D, 0x9D},
  };
  for (const auto& c : cases) {
    const QString one(QChar{c.c});
    EXPECT_EQ(ToCp1252(one), QByteArray(1, char(c.byte))) << int(c.c);
    EXPECT_EQ(FromCp1252(QByteArray(1, char(c.byte))), one) << int(c.byte);
  }
}

// The emoji is a surrogate pair in UTF-16 yet gives one "?", not two. The lone surrogate at the
// end also gives one, while the euro sign before it becomes byte 0x80.
TEST(Cp1252, CharactersOutsideBecomeAQuestionMark) {
  // U+0080 and U+009F are C1 controls that the code page does not have; 😀 is one character.
  const QString text = QStringLiteral(u"a\u0080b\u009Fc\u0100d\U0001F600e\u20AC") + QChar(0xD800);
  EXPECT_EQ(ToCp1252(text), QByteArray("a?b?c?d?e\x80?"));
  EXPECT_FALSE(IsCp1252(text));
  EXPECT_FALSE(IsCp1252(QStringLiteral(u"\u0100")));
  EXPECT_TRUE(IsCp1252(QStringLiteral(u"Perché € è così? \u201Cok\u201D")));
  EXPECT_TRUE(IsCp1252(""));
}

}  // namespace
