/*
 * Checks how short texts are kept in fixed-size fields and how a record is put together from such
 * fields. A field takes one length byte followed by its capacity in Windows-1252 bytes, so a
 * capacity of 5 fills 6 bytes. The tests go from a single field, stored and loaded, to the yes/no
 * texts and then to a whole record, whose bytes are compared with the layout worked out by the
 * compiler below. The tests share only constant data, so their order does not matter.
 */
#include "common/record.h"

#include <gtest/gtest.h>

#include "support/print.h"

namespace {

constexpr FieldDef kFields[] = {{"Nome", 5}, {"Flag", 2}, {"Note", 3}};
constexpr RecordLayout kLayout(kFields);
// The capacities 5, 2 and 3 each gain a length byte: 6 + 3 + 4 = 13, with fields starting at 0, 6
// and 9.
static_assert(kLayout.size() == 6 + 3 + 4);
static_assert(kLayout.offset(1) == 6 && kLayout.offset(2) == 9);
// Names are matched by exact case, and an unknown one gives -1.
static_assert(kLayout.indexOf("Note") == 2 && kLayout.indexOf("note") == -1);

// The filler shows up any byte that StoreFixedText leaves unwritten, since the result is compared
// over its full capacity + 1 bytes.
QByteArray Stored(int capacity, const QString& text, char filler = 'x') {
  QByteArray field(capacity + 1, filler);
  StoreFixedText(field.data(), capacity, text);
  return field;
}

// Literals are split after the length because a hex escape would swallow a following "a" to "f" as
// more digits. Those with zero bytes pass an explicit size, or QByteArray would stop at the first
// zero.
TEST(FixedText, StoredBytes) {
  const struct {
    int capacity;
    QString text;
    QByteArray bytes;
  } cases[] = {
      {5, "abcde",
       QByteArray("\x05"
                  "abcde")},  // exactly N is kept whole
      {5, "abcdefgh",
       QByteArray("\x05"
                  "abcde")},  // longer is cut
      {5, "  ab \t",
       QByteArray("\x02"
                  "ab\0\0\0",
                  6)},  // blanks never stored, rest zeroed
      {5, "", QByteArray(6, '\0')},
      {5, QStringLiteral(u"\u20ACè"), QByteArray("\x02\x80\xE8\0\0\0", 6)},
      {2, QStringLiteral(u"S\u00EC"), QByteArray("\x02\x53\xEC")},
      {3, QStringLiteral(u"a\u0100b"),
       QByteArray("\x03"
                  "a?b")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Stored(c.capacity, c.text), c.bytes) << c.text.toStdString();
}

TEST(FixedText, Load) {
  const struct {
    QByteArray field;
    int capacity;
    QString text;
  } cases[] = {
      {QByteArray("\x03"
                  "abcxx"),
       5, "abc"},  // bytes after the length are not read
      {QByteArray("\x05"
                  " ab  "),
       5, "ab"},  // another program's blanks are trimmed
      {QByteArray("\xFF"
                  "abcde"),
       5, "abcde"},  // a length beyond the field reads as N
      {QByteArray(6, '\0'), 5, ""},
      {QByteArray("\x02\x80\x9D"), 2, QStringLiteral(u"\u20AC\u009D")},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadFixedText(c.field.constData(), c.capacity), c.text);
}

TEST(YesNoFlag, TextsAndReading) {
  EXPECT_EQ(YesNoText(true), QStringLiteral(u"S\u00EC"));
  EXPECT_EQ(YesNoText(false), "No");
  EXPECT_EQ(ReadYesNo(LoadFixedText("\x02\x53\xEC", 2)), true);
  EXPECT_EQ(ReadYesNo(LoadFixedText("\x02\x4E\x6F", 2)), false);
  // Blanks around the text are ignored, but the letter case must match exactly; other texts give
  // no value rather than false.
  EXPECT_EQ(ReadYesNo(" No "), false);
  for (const QString& other : {QString(), QString("no"), QString("SI"), QStringLiteral(u"s\u00EC"),
                               QString("Si"), QString("Nope")})
    EXPECT_EQ(ReadYesNo(other), std::nullopt) << other.toStdString();
}

TEST(RecordBuffer, FieldsByIndexAndName) {
  RecordBuffer record(kLayout);
  EXPECT_EQ(record.bytes(), QByteArray(kLayout.size(), '\0'));
  record.setText("Nome", "Mario Rossi");
  record.setText(1, YesNoText(true));
  record.setText("Note", "x");
  EXPECT_EQ(record.text(0), "Mario");
  EXPECT_EQ(record.text("Flag"), QStringLiteral(u"S\u00EC"));
  // "Mario Rossi" is cut to the five bytes the field holds, and the unused two bytes of the last
  // field stay zero.
  EXPECT_EQ(record.bytes(), QByteArray("\x05Mario\x02S\xEC\x01x\0\0", 13));
  record.setText("Nome", "Al");  // a shorter value leaves no tail of the longer one
  EXPECT_EQ(record.bytes().left(6), QByteArray("\x02"
                                               "Al\0\0\0",
                                               6));
}

}  // namespace
