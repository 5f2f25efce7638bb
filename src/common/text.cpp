/*
 * Trims, cuts, case-shifts and checks text by comparing character codes directly, and reads and
 * writes dates in one fixed layout. Both case functions share one letter shifter, and the date
 * check is the date reader with its result tested for validity. The reader walks a single position
 * through the text, each step starting where the last one stopped.
 */
#include "common/text.h"

namespace {
// Moves the letters first..last by `shift` code points and leaves every other character.
QString ShiftLetters(const QString& text, char first, char last, int shift) {
  // Upper case shifts by 'A' - 'a' = -32: "e" (101) becomes "E" (69), while "è" (232) lies outside
  // the range and stays.
  QString result = text;
  for (QChar& c : result)
    if (c.unicode() >= first && c.unicode() <= last) c = QChar(c.unicode() + shift);
  return result;
}

// Reads minDigits..maxDigits digits at `at`; -1 when there are fewer or more.
int ReadField(QStringView text, qsizetype& at, int minDigits, int maxDigits) {
  int value = 0;
  int digits = 0;
  while (at < text.size() && IsDigit(text[at])) {
    value = value * 10 + (text[at].unicode() - '0');
    ++at;
    // Giving up at the first digit too many also bounds the value: with a limit of four, at most
    // five digits are read, far from overflowing an int.
    if (++digits > maxDigits) return -1;
  }
  return digits < minDigits ? -1 : value;
}
}  // namespace

QString Trim(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsBlankChar(text[begin])) ++begin;
  while (end > begin && IsBlankChar(text[end - 1])) --end;
  return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

QString FirstLine(const QString& text) {
  for (qsizetype at = 0; at < text.size(); ++at)
    if (text[at] == u'\r' || text[at] == u'\n') return text.left(at);
  return text;
}

QString FirstFilledLine(const QString& text) {
  qsizetype start = 0;
  // Runs one past the last character so that the end of the text closes the last line as a break
  // would. In "\r\nAB" each break character closes an empty line, start reaches 2, and "AB" is
  // returned when at is 4.
  for (qsizetype at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != u'\r' && text[at] != u'\n') continue;
    if (at == text.size() && start == 0) return text;  // one line: the text as it is
    const QString line = text.mid(start, at - start);
    if (!Trim(line).isEmpty()) return line;
    start = at + 1;
  }
  return QString();
}

QString UpperAZ(const QString& text) { return ShiftLetters(text, 'a', 'z', 'A' - 'a'); }
QString LowerAZ(const QString& text) { return ShiftLetters(text, 'A', 'Z', 'a' - 'A'); }

QString TakeLeft(const QString& text, int n) { return n <= 0 ? QString() : text.left(n); }
QString TakeRight(const QString& text, int n) { return n <= 0 ? QString() : text.right(n); }

QString TakeMid(const QString& text, int start, int count) {
  if (count <= 0) return {};
  // A start of 0 or below does not shorten the count: TakeMid("ABCD", 0, 2) gives "AB", just as
  // start 1 does.
  const qsizetype from = start <= 0 ? 0 : start - 1;
  return from >= text.size() ? QString() : text.mid(from, count);
}

bool IsAllDigits(const QString& text) {
  for (QChar c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// Day and month take one or two digits, the year exactly four; nothing may surround them.
QDate ReadDate(const QString& text) {
  qsizetype at = 0;
  // Steps past the character even when it is no slash; the reader then gives up, so the position
  // no longer matters.
  auto slash = [&] { return at < text.size() && text[at++] == QLatin1Char('/'); };
  const int day = ReadField(text, at, 1, 2);
  if (day < 0 || !slash()) return {};
  const int month = ReadField(text, at, 1, 2);
  if (month < 0 || !slash()) return {};
  const int year = ReadField(text, at, 4, 4);
  if (year < 0 || at != text.size()) return {};
  return QDate(year, month, day);  // invalid for days the month does not have
}

bool IsValidDate(const QString& text) { return ReadDate(text).isValid(); }

QString DateText(const QDate& date) { return date.toString(u"dd/MM/yyyy"); }
QString TimeText(const QTime& time) { return time.toString(u"HH:mm:ss"); }

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         name != QLatin1String(".") && name != QLatin1String("..");
}

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
