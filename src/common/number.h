#pragma once
// Numbers as the user sees them: decimal comma, no thousands separator.
#include <QString>
#include <QtGlobal>
#include <optional>

// floor(x * 10^n + 0.5) / 10^n in extended precision; n <= 0 rounds to a whole number.
double RoundDecimals(double x, int n);

// A computed number as text: at most 15 significant digits, decimal comma, no trailing
// zeros; the exponent form ("1E15", "1,5E-5") at or above 10^15 and below 0,0001; zero is "0".
QString ValueText(double value);

// Reads blanks, optional sign, digits with at most one comma, optional exponent, blanks; a
// blank is any character of code 32 or less, as Trim has it. A lone comma reads as 0; anything
// else is not a number.
std::optional<double> ReadNumber(const QString& text);
// The same number held in extended precision, as amount arithmetic reads it.
std::optional<long double> ReadNumberExtended(const QString& text);

// A whole number in plain decimal (blanks around it, an optional sign, digits only) from `low`
// to `high`; nothing for anything else, however many digits it has. Settings files hold texts
// typed or edited by hand: what is read from them is checked here before any arithmetic.
std::optional<qint64> ReadWholeNumber(const QString& text, qint64 low, qint64 high);
// A percentage rate: a number as ReadNumber reads it, from 0 to 100; nothing for anything else.
std::optional<double> ReadRate(const QString& text);

// The five text steps that give an amount at least two decimals ("45" -> "45,00").
QString FormatAmountText(const QString& text);

// The exit rule of an amount field, as a pure text step: empty or not a number gives "0,00",
// otherwise the value rounded to `decimals` and written with at least two decimals.
QString NormalizeAmountText(const QString& text, int decimals = 4);

// The exit rule of a whole-number field: blank or not a number gives "0", otherwise the value
// rounded to a whole number and written as ValueText ("007" -> "7", "12,5" -> "13").
QString NormalizeWholeText(const QString& text);

// How a computed amount is written into its field: the value as ValueText, read back, rounded
// to `decimals`, written again and given at least two decimals. The read-back makes the value
// count with 15 significant digits before it is rounded. Nothing when the text does not read
// back as a number.
std::optional<QString> ShownAmountText(double value, int decimals);
// The same with two decimals, "0,00" for a value that does not read back.
QString AmountResultText(double value);
