#pragma once
// Text helpers with one behaviour everywhere in the program.
#include <QDate>
#include <QString>
#include <QTime>

// Removes every character of code 0..32 at both ends.
QString Trim(const QString& text);
// True for the characters Trim removes.
inline bool IsBlankChar(QChar c) { return c.unicode() <= 32; }
// The text up to its first line break (CR or LF); the whole text when it has none.
QString FirstLine(const QString& text);
// The first line that holds a character other than blanks (a text copied with the line break
// before it, or with an empty first cell); empty when none does; a text of one line as it is.
QString FirstFilledLine(const QString& text);
// Changes only the letters a-z into A-Z; accented letters stay as they are.
QString UpperAZ(const QString& text);
// Changes only the letters A-Z into a-z (case-folding of searches).
QString LowerAZ(const QString& text);

// The first n characters; the whole text when n reaches its length, empty for n <= 0.
QString TakeLeft(const QString& text, int n);
// The last n characters, n cut to the text's length; empty for n <= 0.
QString TakeRight(const QString& text, int n);
// From the one-based position start, at most count characters; start 0 counts as 1.
QString TakeMid(const QString& text, int start, int count);

// True for 0-9 only (never for other scripts' digits).
inline bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
// True when every character is 0-9, and for the empty text.
bool IsAllDigits(const QString& text);
// True when the untrimmed text is a calendar date "dd/mm/yyyy".
bool IsValidDate(const QString& text);
// Reads "dd/mm/yyyy"; an invalid QDate when the text is not a date.
QDate ReadDate(const QString& text);

// "dd/mm/yyyy" and "HH:mm:ss", whatever the desktop's locale.
QString DateText(const QDate& date);
QString TimeText(const QTime& time);

// True for a text that can stand in a file name of the program's folder: not empty, no "/" or
// "\", and not "." or "..".
bool IsPlainFileName(const QString& name);

// A number of at most two digits written with two: 7 -> "07".
QString TwoDigits(int n);
