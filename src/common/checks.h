#pragma once
// Checks of the codes the desk types in (Italian tax code and VAT number, payment cards, IBAN)
// and the rule of the document numbering start. Pure text functions, no windows.
#include <QString>
#include <optional>

// Italian personal tax code: 16 characters, the first 15 digits or capitals A-Z, the last the
// check letter of the published rule. The code is taken as given (upper-case it first).
bool IsValidCodFisc(const QString& code);

// Italian VAT number: 11 digits whose last is the Luhn check digit of the first ten.
bool IsValidPartitaIva(const QString& code);
// Town of the VAT office that issued a number, by its three-digit office code (characters 8
// to 10 of the number); empty for a code not in the table.
QString VatOfficeName(const QString& officeCode);

// Card number check over the digits among the first 20 characters (separators skipped):
// 0 when the Luhn check fails or there is no digit, otherwise the first digit's value minus 2
// (3 -> 1, 4 -> 2, 5 -> 3, 6 -> 4; other first digits give values outside 1..4).
int CheckCardNumber(const QString& text);
// Brand of a number by its check result and its trimmed text ("Visa", "American Express", ...);
// empty when no brand fits, which the program reports as a wrong number.
QString CardBrand(int checkResult, const QString& trimmedText);

// Letters A-Z replaced by their two-digit numbers (A = 10 ... Z = 35).
QString IbanLettersToDigits(const QString& text);
// Remainder modulo 97 of a decimal digit text, taken in pieces so that no intermediate
// number has more than 9 digits; 0 for the empty text.
int IbanPiecewiseRemainder(const QString& digits);
// ISO 7064 MOD 97-10 remainder of an IBAN text (0 when anything but letters and digits is left).
int IbanMod97(const QString& text);
// True when the IBAN, blanks removed, has remainder 1.
bool IsValidIban(const QString& text);

// Document numbering: "Inizio" in one section of "Movira.ini" for each document kind.
inline const QString kMainSettingsFile = QStringLiteral("Movira.ini");
inline const QString kNumberingKey = QStringLiteral("Inizio");
// The numbering section of a caller tag ("preventivi", "ddt", "contrattinsc"), the tag
// trimmed and compared exactly; empty for any other tag.
QString NumberingSection(const QString& tag);
// The numbering start saved in the program folder's "Movira.ini" for a caller tag, as written;
// empty when none is saved or the tag has no section.
QString SavedNumberingStart(const QString& tag);
// The highest start the numbering dialog takes: five digits.
inline constexpr qint64 kLastNumberingStart = 99999;
// The start a saved text gives: 1 when blank, nothing when it is not a whole number from 0 to
// kLastNumberingStart (a file edited by hand).
std::optional<qint64> NumberingStartValue(const QString& saved);
// The numbering start field's text after leaving it: "1" when empty, not a number or outside
// 0 to kLastNumberingStart once rounded, otherwise the nearest whole number in plain decimal
// ("00012" -> "12", "12,5" -> "13").
QString NumberingStartText(const QString& typed);
// The number proposed for a new document: the saved start plus the documents already in the
// year's file; nothing when the start is refused by NumberingStartValue.
std::optional<qint64> ProposedDocumentNumber(const QString& saved, qint64 stored);
