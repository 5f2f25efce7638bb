/*
 * Runs the number helpers over tables of cases: rounding, writing a value as text, reading text
 * back, and tidying what was typed in an amount field. Texts use a decimal comma. A text that
 * cannot be read gives an empty optional, except in the amount field, where it becomes 0,00.
 */
#include "common/number.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "support/print.h"

namespace {

// A tie goes towards plus infinity: 0.125 gives 0.13, but -0.125 gives -0.12. Multiplying 2.675 by
// 100 in a double would land exactly on 267.5 and round up; a wider long double keeps it just
// below, hence 2.67.
TEST(Number, RoundDecimalsHalfUpInExtendedPrecision) {
  const struct {
    double x;
    int n;
    double out;
  } cases[] = {
      {-5, 4, -5},          {(long double)1.2345 * -3, 2, -3.70},
      {2.675, 2, 2.67},  // the double is just below 2.675
      {1.525, 2, 1.52},     {0.125, 2, 0.13},
      {-0.125, 2, -0.12},   {-1.23456, 4, -1.2346},
      {-3, 0, -3},          {2.5, 0, 3},
      {-2.5, 0, -2},        {2.5, -2, 3},  // no decimals for n <= 0
      {7.12346, 4, 7.1235}, {12.99999, 4, 13},
      {0.00004, 4, 0},      {9999999999, 4, 9999999999},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundDecimals(c.x, c.n), c.out) << c.x << " to " << c.n;
}

// At most fifteen significant digits are written, so 0.1 + 0.2 shows as 0,3. Plain notation
// reaches down to 0,0001 and up to just under 1E15; beyond that an exponent is used.
TEST(Number, ValueText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {7.5, "7,5"},
      {10, "10"},
      {-3.7035, "-3,7035"},
      {18.9, "18,9"},
      {12.3456, "12,3456"},
      {0.1, "0,1"},
      {0.0001, "0,0001"},
      {0.00015, "0,00015"},
      {0.00005, "5E-5"},
      {0.000015, "1,5E-5"},
      {-0.000015, "-1,5E-5"},
      {1e15, "1E15"},
      {1.5e16, "1,5E16"},
      {999999999999999.0, "999999999999999"},
      {123456789012345.6, "123456789012346"},
      {9999999999999999.0, "1E16"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {0.1 + 0.2, "0,3"},
      {1e100, "1E100"},
      {1.25e-100, "1,25E-100"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(c.value), c.text) << c.value;
}

// A comma without digits counts as 0, but a lone sign or an empty text is no number. Blanks may
// stand around the number, not inside it, and a dot is refused even as a thousands mark. 1E999 is
// refused because a double cannot hold it.
TEST(Number, ReadNumber) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12},
      {"12,5", 12.5},
      {"  -3,25  ", -3.25},
      {"+4", 4},
      {",5", 0.5},
      {"3,", 3},
      {",", 0},
      {"-,", 0},
      {"0012,30", 12.3},
      {"1E3", 1000},
      {"1,5e-2", 0.015},
      {"2E+2", 200},
      {",5E1", 5},
      {"1,5E16", 1.5e16},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"1.000,5", std::nullopt},
      {"1,2,3", std::nullopt},
      {"12a", std::nullopt},
      {"E5", std::nullopt},
      {"1E", std::nullopt},
      {"1E+", std::nullopt},
      {"- 1", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"1E999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

// Both ends of the range are accepted. The value decides, not the length of the text, and a comma
// is refused even in 12,0.
TEST(Number, ReadWholeNumberWithinItsRange) {
  const struct {
    const char* text;
    std::optional<qint64> value;
  } cases[] = {
      {"0", 0},
      {"99999", 99999},
      {" 42 ", 42},
      {"\t7\r\n", 7},
      {"007", 7},
      {"+5", 5},
      {"-0", 0},
      {"100000", std::nullopt},
      {"-1", std::nullopt},
      {"9223372036854775807", std::nullopt},  // fits, but far beyond the range
      {"9223372036854775808", std::nullopt},  // one past what 64 bits hold
      {"-99999999999999999999", std::nullopt},
      {"000000000000000000000000000001", 1},  // many digits, small value
      {"1e308", std::nullopt},
      {"1E3", std::nullopt},
      {"12,5", std::nullopt},
      {"12,0", std::nullopt},
      {"abc", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
      {"- 1", std::nullopt},
      {"+", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadWholeNumber(c.text, 0, 99999), c.value) << '"' << c.text << '"';
  // The range may hold negative numbers and reach the ends of 64 bits.
  EXPECT_EQ(ReadWholeNumber("-12", -20, -10), -12);
  // The lowest value's magnitude is one more than the highest qint64, so reading the digits as a
  // positive number and then negating it would overflow.
  EXPECT_EQ(ReadWholeNumber("-9223372036854775808", std::numeric_limits<qint64>::min(), 0),
            std::numeric_limits<qint64>::min());
}

// 0 and 100 are both valid rates. 1e308 is a readable number, so it is the range that rules it
// out.
TEST(Number, ReadRateFromZeroToOneHundred) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"0", 0},
      {"0,00", 0},
      {"100", 100},
      {"100,00", 100},
      {"22,00", 22},
      {" 4,5\t", 4.5},
      {"1e1", 10},
      {"1e308", std::nullopt},
      {"NaN", std::nullopt},
      {"inf", std::nullopt},
      {"-5", std::nullopt},
      {"-0,01", std::nullopt},
      {"250", std::nullopt},
      {"100,01", std::nullopt},
      {"22.00", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRate(c.text), c.value) << '"' << c.text << '"';
}

TEST(Number, TextsIgnoreTheLocale) {
  // The default locale belongs to the whole process, so it is kept here and put back at the end
  // for the tests that follow.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(ValueText(1234.5), "1234,5");
  EXPECT_EQ(ReadNumber("1234,5"), 1234.5);
  EXPECT_EQ(ReadNumber("1,234.5"), std::nullopt);
  QLocale::setDefault(previous);
}

// This holds for values of up to fifteen significant digits; 0.1 + 0.2 would come back as 0.3, a
// different double.
TEST(Number, ValueTextReadsBack) {
  for (double v : {0.1, -2.75, 1e15, 1.5e-5, 123456.789, 1e-300})
    EXPECT_EQ(ReadNumber(ValueText(v)), v) << v;
}

// Decimals are filled up to two, but further ones are kept, as in 1,2346.
TEST(Number, FormatAmountText) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", "0,00"},  {"45", "45,00"},   {"45,5", "45,50"},    {",5", "0,50"},   {"12,", "12,00"},
      {",", "0,00"}, {"18,9", "18,90"}, {"1,2346", "1,2346"}, {"3,00", "3,00"}, {"-5", "-5,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatAmountText(c.in), c.out) << '"' << c.in << '"';
}

// Rounds to four decimals by default, then shows at least two: 2,99999 becomes 3,00, while 7,12346
// becomes 7,1235.
TEST(Number, AmountFieldExit) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"", "0,00"},          {"   ", "0,00"},
      {"12", "12,00"},       {"12,5", "12,50"},
      {"0012,30", "12,30"},  {"1,23456", "1,2346"},
      {"2,99999", "3,00"},   {"0,00004", "0,00"},
      {"1,2,3", "0,00"},     {"9999999999", "9999999999,00"},
      {"7,12346", "7,1235"}, {"12,99999", "13,00"},
      {",", "0,00"},         {"3,", "3,00"},
      {"-5", "-5,00"},       {"abc", "0,00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NormalizeAmountText(c.typed), c.shown) << '"' << c.typed << '"';
}

TEST(Number, AmountFieldExitWithTwoDecimals) {
  EXPECT_EQ(NormalizeAmountText("1,525", 2), "1,52");
  EXPECT_EQ(NormalizeAmountText("2,675", 2), "2,67");
  EXPECT_EQ(NormalizeAmountText("1,526", 2), "1,53");
  EXPECT_EQ(NormalizeAmountText("4,1", 2), "4,10");
}

}  // namespace
