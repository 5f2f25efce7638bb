/*
 * Converts between numbers and their decimal-comma text. Reading goes through NumberForm, which
 * checks the text and rebuilds it with a decimal point for std::from_chars. Writing goes through
 * ValueText, which lays out the digits itself, and FormatAmountText, which edits only text. The
 * amount functions chain these steps: read, round, write, then fill up the decimals.
 */
#include "common/number.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "common/text.h"

// Halves go up, for negative values too: -2.5 with n = 0 gives floor(-2.0), so -2. For n <= 0 the
// loop does not run and the factor stays 1.
double RoundDecimals(double x, int n) {
  long double factor = 1;
  for (int i = 0; i < n; ++i) factor *= 10;
  return double(std::floor(static_cast<long double>(x) * factor + 0.5L) / factor);
}

QString ValueText(double value) {
  // Catches negative zero too, which would otherwise keep its minus sign.
  if (value == 0) return QStringLiteral("0");
  // "d.dddddddddddddde+XX": the value rounded to 15 significant digits, locale-free.
  char buffer[40];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
  std::string_view text(buffer, std::size_t(end - buffer));
  // Infinity and NaN come out as words without an exponent, so they must leave before the parsing
  // below. ReadNumber refuses the words returned here.
  if (!std::isfinite(value)) return QString::fromLatin1(text).toUpper();

  QString result;
  if (text.front() == '-') {
    result += u'-';
    text.remove_prefix(1);
  }
  const std::size_t e = text.find('e');
  // 1234.5 arrives as "1.23450000000000e+03" and leaves the digits "12345" with exponent 3.
  QString digits = QString::fromLatin1(text.substr(0, e)).remove(u'.');
  while (digits.size() > 1 && digits.endsWith(u'0')) digits.chop(1);
  std::string_view exponentText = text.substr(e + 1);
  // from_chars accepts no leading "+".
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  if (exponent >= 15 || exponent < -4) {
    result += digits[0];
    if (digits.size() > 1) result += u',' + digits.mid(1);
    return result + u'E' + QString::number(exponent);
  }
  // 0.05 has the digit "5" and exponent -2, so one zero follows the comma: "0,05".
  if (exponent < 0) return result + QLatin1String("0,") + QString(-exponent - 1, u'0') + digits;
  // The digits before the comma: 1234.5 has four of them, giving "1234,5"; 1200 has only the
  // digits "12" and is filled up with two zeros.
  const qsizetype whole = exponent + 1;
  if (digits.size() <= whole) return result + digits + QString(whole - digits.size(), u'0');
  return result + digits.left(whole) + u',' + digits.mid(whole);
}

namespace {

// The number text in the form from_chars reads ("-" sign apart), with its sign; nullopt when
// the text is not a number.
std::optional<std::pair<bool, std::string>> NumberForm(const QString& text) {
  qsizetype at = 0;
  qsizetype end = text.size();
  // Blanks as trimming counts them: a tab or a line break pasted or stored with a number too.
  while (at < end && IsBlankChar(text[at])) ++at;
  while (end > at && IsBlankChar(text[end - 1])) --end;
  auto next = [&](char16_t c) {
    if (at >= end || text[at] != c) return false;
    ++at;
    return true;
  };
  // An optional sign; true for "-".
  auto minus = [&] {
    if (next(u'-')) return true;
    next(u'+');
    return false;
  };
  // The number is rebuilt in the form from_chars reads; the leading 0 makes ",5" and "," whole.
  std::string number = "0";
  auto digits = [&] {
    const qsizetype from = at;
    for (; at < end && IsDigit(text[at]); ++at) number += char(text[at].unicode());
    return at > from;
  };

  const bool negative = minus();
  const bool wholeDigits = digits();
  const bool comma = next(u',');
  if (comma) {
    number += '.';
    digits();
  }
  if (!wholeDigits && !comma) return std::nullopt;
  if (next(u'E') || next(u'e')) {
    number += 'e';
    if (minus()) number += '-';
    // An exponent mark needs digits after it: "5E" is refused as a whole.
    if (!digits()) return std::nullopt;
  }
  if (at != end) return std::nullopt;
  return std::pair{negative, number};
}

template <class Real>
std::optional<Real> ReadAs(const QString& text) {
  const auto form = NumberForm(text);
  if (!form) return std::nullopt;
  const std::string& number = form->second;
  Real value = 0;
  const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A value beyond the type's range, such as "1E999" for a double, is refused here although its
  // form is right.
  if (error != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
  return form->first ? -value : value;
}

}  // namespace

std::optional<double> ReadNumber(const QString& text) { return ReadAs<double>(text); }

std::optional<long double> ReadNumberExtended(const QString& text) {
  return ReadAs<long double>(text);
}

std::optional<qint64> ReadWholeNumber(const QString& text, qint64 low, qint64 high) {
  const QString t = Trim(text);
  const qsizetype sign = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
  // Refuses a sign standing alone as well as an empty text.
  if (t.size() == sign || !IsAllDigits(t.mid(sign))) return std::nullopt;
  // Qt refuses what does not fit in 64 bits, so no digit count can wrap around.
  bool fits = false;
  const qint64 value = t.toLongLong(&fits, 10);
  if (!fits || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<double> ReadRate(const QString& text) {
  const std::optional<double> value = ReadNumber(Trim(text));
  if (!value || !(*value >= 0 && *value <= 100)) return std::nullopt;
  return value;
}

// Each step works on the result of the one before, so their order matters: ",5" becomes "0,5" and
// then "0,50", and "12," becomes "12,00". Decimals beyond two are kept.
QString FormatAmountText(const QString& text) {
  QString t = text;
  if (!t.contains(u',')) t += u",00";
  if (Trim(t) == u",") t = QStringLiteral("0,00");
  if (t.startsWith(u',')) t = u'0' + Trim(t);
  if (t.endsWith(u',')) t = Trim(t) + QLatin1String("00");
  if (t.size() >= 2 && t[t.size() - 2] == u',' && IsDigit(t.back())) t = Trim(t) + u'0';
  return t;
}

QString NormalizeAmountText(const QString& text, int decimals) {
  // A blank text is not a number either, so both give "0,00".
  const std::optional<double> value = ReadNumber(text);
  if (!value) return QStringLiteral("0,00");
  return FormatAmountText(ValueText(RoundDecimals(*value, decimals)));
}

QString NormalizeWholeText(const QString& text) {
  const std::optional<double> value = ReadNumber(text);
  if (!value) return QStringLiteral("0");
  return ValueText(RoundDecimals(*value, 0));
}

std::optional<QString> ShownAmountText(double value, int decimals) {
  // 2.4999999999999996 is written as "2,5" and read back as 2.5, so with no decimals it rounds to
  // 3; rounded directly it would give 2.
  const std::optional<double> read = ReadNumber(ValueText(value));
  if (!read) return std::nullopt;
  return FormatAmountText(ValueText(RoundDecimals(*read, decimals)));
}

QString AmountResultText(double value) {
  return ShownAmountText(value, 2).value_or(QStringLiteral("0,00"));
}
