/*
 * Checks the text helpers against inputs paired with their expected results: trimming, picking a
 * line, changing case, cutting, and reading and writing dates. Most of the weight is on the
 * limits, such as empty text, counts beyond the end and days that do not exist. The table loops
 * print the input that failed and go on to the next one. The only shared state is the default
 * locale, which the last test changes and must put back.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include "support/print.h"

namespace {

// The limit goes by character code: the no-break space is 160, above 32, so it stays.
TEST(Text, TrimRemovesCodesUpTo32AtBothEnds) {
  const struct {
    QString in, out;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {QStringLiteral(u"\u0000\t\r\n abc \u0001\u001F"), "abc"},
      {" a b ", "a b"},
      {QStringLiteral(u"\u00A0x\u00A0"),
       QStringLiteral(u"\u00A0x\u00A0")},  // no-break space is kept
      {"!x!", "!x!"},
  };
  for (const auto& c : cases) EXPECT_EQ(Trim(c.in), c.out) << c.in.toStdString();
}

// Text without a line break comes back as it is, even when it is only blanks. With breaks, blank
// lines are passed over and the line found keeps its own blanks; if all are blank the result is
// empty.
TEST(Text, FirstFilledLineSkipsTheEmptyAndBlankLinesBeforeIt) {
  const struct {
    QString in, out;
  } cases[] = {
      {"ab@x.it", "ab@x.it"},
      {" a ", " a "},
      {"   ", "   "},
      {"", ""},
      {"Zeta\nRossi", "Zeta"},
      {"\nab@x.it\n", "ab@x.it"},
      {"\r\nIT60X0542811101000000123456\r\n", "IT60X0542811101000000123456"},
      {" \r\n\r\nVerdi\r\nAnna", "Verdi"},
      {"\r\r\t\n Bianchi \nAnna", " Bianchi "},
      {"\n", ""},
      {" \r\n\t\r", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstFilledLine(c.in), c.out) << c.in.toStdString();
}

TEST(Text, CaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(UpperAZ(QStringLiteral(u"abz àè ß ABC 09")), QStringLiteral(u"ABZ àè ß ABC 09"));
  EXPECT_EQ(LowerAZ(QStringLiteral(u"ABZ ÀÈ abc @[")), QStringLiteral(u"abz ÀÈ abc @["));
}

TEST(Text, TakeLeftRightMid) {
  const QString t = "abcdef";
  EXPECT_EQ(TakeLeft(t, 0), "");
  EXPECT_EQ(TakeLeft(t, -1), "");
  EXPECT_EQ(TakeLeft(t, 2), "ab");
  EXPECT_EQ(TakeLeft(t, 99), t);
  EXPECT_EQ(TakeRight(t, 0), "");
  EXPECT_EQ(TakeRight(t, -3), "");
  EXPECT_EQ(TakeRight(t, 2), "ef");
  EXPECT_EQ(TakeRight(t, 99), t);
  // Positions count from 1, and a start of 0 reads as 1. From 5, a count of 10 is clipped to the
  // two characters left, "ef".
  EXPECT_EQ(TakeMid(t, 0, 2), "ab");
  EXPECT_EQ(TakeMid(t, 1, 2), "ab");
  EXPECT_EQ(TakeMid(t, 3, 2), "cd");
  EXPECT_EQ(TakeMid(t, 5, 10), "ef");
  EXPECT_EQ(TakeMid(t, 7, 1), "");
  EXPECT_EQ(TakeMid(t, 2, 0), "");
}

TEST(Text, IsAllDigits) {
  // Empty text passes, so a caller that needs a number must check for emptiness itself.
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0123456789"));
  for (const char* bad : {" 1", "1 ", "-1", "1,5", "1a", "+2"})
    EXPECT_FALSE(IsAllDigits(bad)) << bad;
  EXPECT_FALSE(IsAllDigits(QStringLiteral(u"\u0661")));  // Arabic-Indic one
}

// Day and month may have one or two digits, the year exactly four. The calendar counts too: 2000
// is a leap year, being divisible by 400, while 1900 is not.
TEST(Text, IsValidDateAcceptsRealDatesOnly) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"01/01/2024", true},   {"31/12/1999", true},   {"29/02/2024", true},  {"29/02/2000", true},
      {"1/2/2024", true},     {"31/01/2024", true},   {"29/02/2023", false}, {"29/02/1900", false},
      {"31/04/2024", false},  {"31/06/2024", false},  {"00/01/2024", false}, {"01/00/2024", false},
      {"01/13/2024", false},  {"32/01/2024", false},  {"", false},           {" 01/01/2024", false},
      {"01/01/2024 ", false}, {"01-01-2024", false},  {"01.01.2024", false}, {"01/01/24", false},
      {"01/01/02024", false}, {"001/01/2024", false}, {"01//2024", false},   {"01/01/", false},
      {"aa/bb/cccc", false},  {"01/01/2024x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidDate(c.text), c.valid) << c.text;
  // The day comes first: this is 5 March, not 3 May.
  EXPECT_EQ(ReadDate("05/03/2024"), QDate(2024, 3, 5));
  EXPECT_FALSE(ReadDate("31/02/2024").isValid());
}

TEST(Text, DateAndTimeTexts) {
  // A default-constructed QLocale copies the current default. That default holds for the whole
  // process, so leaving the Arabic one set would reach later tests; the EXPECT checks in between
  // do not return early, so the restore is reached.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));  // other digits and separators
  EXPECT_EQ(DateText(QDate(2024, 3, 5)), "05/03/2024");
  EXPECT_EQ(TimeText(QTime(7, 4, 9)), "07:04:09");
  EXPECT_EQ(TimeText(QTime(23, 59, 0)), "23:59:00");
  QLocale::setDefault(previous);
  EXPECT_EQ(ReadDate(DateText(QDate(1987, 11, 30))), QDate(1987, 11, 30));
}

}  // namespace
