/*
 * Tests typed codes by their check characters and works out the starting number of a document
 * series. The tax code, VAT number and card number are each summed with position-dependent weights
 * and compared with their last character, while an IBAN is rearranged, turned into digits and
 * reduced modulo 97. CardBrand takes the result of CheckCardNumber together with the text. For
 * numbering, SavedNumberingStart fetches the text from the settings file, and
 * ProposedDocumentNumber has NumberingStartValue judge such a text before adding to it.
 */
#include "common/checks.h"

#include <cmath>
#include <limits>

#include "common/ini_file.h"
#include "common/number.h"
#include "common/program_folder.h"
#include "common/text.h"

namespace {

bool IsUpperAZ(QChar c) { return c.unicode() >= u'A' && c.unicode() <= u'Z'; }
// Meaningful for '0' to '9' only, so callers test the character or the whole text first.
int DigitValue(QChar c) { return c.unicode() - u'0'; }

// Values of the characters in odd positions of a tax code; the digits 0-9 count as A-J.
constexpr int kOddValues[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

struct VatOffice {
  int code;
  const char* town;
};

constexpr VatOffice kVatOffices[] = {
    {1, "Torino"},
    {2, "Vercelli"},
    {3, "Novara"},
    {4, "Cuneo"},
    {5, "Asti"},
    {6, "Alessandria"},
    {7, "Aosta"},
    {8, "Imperia"},
    {9, "Savona"},
    {10, "Genova 1"},
    {11, "La Spezia"},
    {12, "Varese"},
    {13, "Como"},
    {14, "Sondrio"},
    {15, "Milano 1"},
    {16, "Bergamo"},
    {17, "Brescia 1"},
    {18, "Pavia"},
    {19, "Cremona"},
    {20, "Mantova"},
    {21, "Bolzano"},
    {22, "Trento"},
    {23, "Verona"},
    {24, "Vicenza"},
    {25, "Belluno"},
    {26, "Treviso"},
    {27, "Venezia"},
    {28, "Padova"},
    {29, "Rovigo"},
    {30, "Udine"},
    {31, "Gorizia"},
    {32, "Trieste"},
    {33, "Piacenza"},
    {34, "Parma"},
    {35, "Reggio Emilia"},
    {36, "Modena"},
    {37, "Bologna 1"},
    {38, "Ferrara"},
    {39, "Ravenna"},
    {40, "Forlì"},
    {41, "Pesaro"},
    {42, "Ancona"},
    {43, "Macerata"},
    {44, "Ascoli Piceno"},
    {45, "Massa Carrara"},
    {46, "Lucca"},
    {47, "Pistoia"},
    {48, "Firenze 1"},
    {49, "Livorno"},
    {50, "Pisa"},
    {51, "Arezzo"},
    {52, "Siena"},
    {53, "Grosseto"},
    {54, "Perugia"},
    {55, "Terni"},
    {56, "Viterbo"},
    {57, "Rieti"},
    {58, "Roma 1"},
    {59, "Latina"},
    {60, "Frosinone"},
    {61, "Caserta"},
    {62, "Benevento"},
    {63, "Napoli 1"},
    {64, "Avellino"},
    {65, "Salerno"},
    {66, "Aquila"},
    {67, "Teramo"},
    {68, "Pescara"},
    {69, "Chieti"},
    {70, "Campobasso"},
    {71, "Foggia"},
    {72, "Bari"},
    {73, "Taranto"},
    {74, "Brindisi"},
    {75, "Lecce"},
    {76, "Potenza"},
    {77, "Matera"},
    {78, "Cosenza"},
    {79, "Catanzaro"},
    {80, "Reggio Calabria"},
    {81, "Trapani"},
    {82, "Palermo"},
    {83, "Messina"},
    {84, "Agrigento"},
    {85, "Caltanissetta"},
    {86, "Enna"},
    {87, "Catania"},
    {88, "Ragusa"},
    {89, "Siracusa"},
    {90, "Sassari"},
    {91, "Nuoro"},
    {92, "Cagliari"},
    {93, "Pordenone"},
    {94, "Isernia"},
    {95, "Oristano"},
    {96, "Monza (Milano 2)"},
    {97, "Prato (Firenze 2)"},
    {98, "Brescia 2"},
    {99, "Chiavari (Genova 2)"},
    {100, "Roma 2"},
    {101, "Bologna 2"},
    {102, "Napoli 2"},
    {120, "Bologna 2"},
    {121, "Napoli 2"},
};

struct CardPrefix {
  const char* prefix;
  const char* brand;
};

// Numbers beginning with 3 are told apart by their first two characters.
constexpr CardPrefix kThreePrefixes[] = {
    {"30", "Diner's Club / Carte Blanche"},
    {"36", "Diner's Club / Carte Blanche"},
    {"38", "Diner's Club / Carte Blanche"},
    {"34", "American Express"},
    {"37", "American Express"},
    {"31", "JCB"},
    {"33", "JCB"},
    {"35", "JCB"},
};

struct NumberingKind {
  const char* tag;
  const char* section;
};

constexpr NumberingKind kNumberingKinds[] = {
    {"preventivi", "Numerazione Preventivi"},
    {"ddt", "Numerazione Documenti di Trasporto"},
    {"contrattinsc", "Numerazione Contratti NSC"},
};

}  // namespace

bool IsValidCodFisc(const QString& code) {
  if (code.size() != 16) return false;
  int sum = 0;
  for (int i = 0; i < 15; ++i) {
    const QChar c = code[i];
    int place;  // 0..25: the digits 0-9 and the letters A-Z each by their place
    if (IsDigit(c))
      place = DigitValue(c);
    else if (IsUpperAZ(c))
      place = c.unicode() - u'A';
    else
      return false;
    // Positions are counted from 1: index 0 is the first, odd position.
    const bool odd = i % 2 == 0;
    // A digit weighs the same as the letter of its place: '1' and 'B' both add 0 at index 0 and
    // both add 1 at index 1.
    sum += odd ? kOddValues[place] : place;
  }
  // A sum of 53 leaves 1, so the last character must be 'B'; a lower-case 'b' fails.
  return code[15] == QChar(u'A' + sum % 26);
}

bool IsValidPartitaIva(const QString& code) {
  if (code.size() != 11 || !IsAllDigits(code)) return false;
  int sum = 0;
  for (int i = 0; i < 10; ++i) {
    const int digit = DigitValue(code[i]);
    if (i % 2 == 0) {
      sum += digit;
    } else {
      // Subtracting 9 adds the two digits of the product: 7 gives 14, which counts as 5.
      const int doubled = digit * 2;
      sum += doubled >= 10 ? doubled - 9 : doubled;
    }
  }
  // The outer remainder matters when the sum ends in 0: 40 gives 10, which must become 0, while 47
  // gives 3.
  return DigitValue(code[10]) == (10 - sum % 10) % 10;
}

QString VatOfficeName(const QString& officeCode) {
  if (officeCode.size() != 3 || !IsAllDigits(officeCode)) return {};
  // Leading zeros vanish here: "015" becomes 15 and finds "Milano 1". The table has gaps, so the
  // code is searched for and not used as an index.
  const int code = officeCode.toInt();
  for (const VatOffice& office : kVatOffices)
    if (office.code == code) return QString::fromUtf8(office.town);
  return {};
}

int CheckCardNumber(const QString& text) {
  QString digits;
  for (QChar c : text.left(20))
    if (IsDigit(c)) digits.append(c);
  const qsizetype n = digits.size();
  if (n == 0) return 0;
  int sum = 0;
  bool doubled = true;  // the digit just before the check digit is doubled
  // Runs from the right because the length varies and the doubling is fixed relative to the check
  // digit. A single digit skips the loop and leaves the sum at 0.
  for (qsizetype i = n - 2; i >= 0; --i, doubled = !doubled) {
    int value = DigitValue(digits[i]);
    if (doubled) {
      value *= 2;
      if (value >= 10) value -= 9;
    }
    sum += value;
  }
  if (DigitValue(digits[n - 1]) != (10 - sum % 10) % 10) return 0;
  // With a passing check digit, a leading 4 gives 2, the case that CardBrand names "Visa".
  return DigitValue(digits[0]) - 2;
}

QString CardBrand(int checkResult, const QString& trimmedText) {
  switch (checkResult) {
    // A leading 3 is shared by several brands, so the text itself decides: "37" finds American
    // Express, "39" finds nothing.
    case 1:
      for (const CardPrefix& p : kThreePrefixes)
        if (trimmedText.startsWith(QLatin1String(p.prefix))) return QString::fromUtf8(p.brand);
      return {};
    case 2:
      return QStringLiteral("Visa");
    case 3:
      return QStringLiteral("MasterCard");
    case 4:
      return QStringLiteral("Discover");
    default:
      return {};
  }
}

QString IbanLettersToDigits(const QString& text) {
  QString digits;
  digits.reserve(text.size() * 2);
  for (QChar c : text) {
    if (IsUpperAZ(c))
      digits += QString::number(c.unicode() - u'A' + 10);
    else
      digits.append(c);
  }
  return digits;
}

int IbanPiecewiseRemainder(const QString& digits) {
  QString carry;
  int r = 0;
  qsizetype position = 0;
  qsizetype take = 9;
  while (position < digits.size()) {
    // Putting the remainder in front of the next digits keeps the result equal to that of the
    // whole number. For "1234567890" the first nine digits leave 39, then "39" and "0" make 390,
    // which leaves 2.
    const QString value = carry + digits.mid(position, take);
    r = int(value.toLongLong() % 97);
    carry = QString::number(r);
    position += take;
    // The carry has one or two digits, so 8 or 7 new ones keep the piece within nine.
    take = 9 - carry.size();
  }
  return r;
}

int IbanMod97(const QString& text) {
  QString iban = UpperAZ(text);
  const qsizetype word = iban.indexOf(QLatin1String("IBAN"));
  if (word >= 0) iban.remove(word, 4);
  // The first four characters go to the end before the conversion: "GB82WEST" becomes "WESTGB82".
  // The word "IBAN" must be gone by then, or it would be moved in their place.
  iban = iban.mid(4) + iban.left(4);
  const QString digits = IbanLettersToDigits(iban);
  // Returning 0 is enough to refuse the text, since IsValidIban accepts only 1.
  if (!IsAllDigits(digits)) return 0;
  return IbanPiecewiseRemainder(digits);
}

bool IsValidIban(const QString& text) {
  QString compact = text;
  compact.remove(QLatin1Char(' '));
  return IbanMod97(compact) == 1;
}

QString NumberingSection(const QString& tag) {
  const QString t = Trim(tag);
  for (const NumberingKind& kind : kNumberingKinds)
    if (t == QLatin1String(kind.tag)) return QString::fromUtf8(kind.section);
  return {};
}

QString SavedNumberingStart(const QString& tag) {
  const QString section = NumberingSection(tag);
  // An unknown tag returns before the settings file is read.
  if (section.isEmpty()) return {};
  return IniFile(ProgramFile(kMainSettingsFile)).read(section, kNumberingKey);
}

std::optional<qint64> NumberingStartValue(const QString& saved) {
  // Blank means no start was saved, so counting begins at 1; this differs from an unreadable text,
  // which gives no value.
  if (Trim(saved).isEmpty()) return 1;
  return ReadWholeNumber(saved, 0, kLastNumberingStart);
}

QString NumberingStartText(const QString& typed) {
  const std::optional<double> value = ReadNumber(typed);
  if (!value) return QStringLiteral("1");
  // A pasted "1e9" or "-5" would be written as a start that no editor takes.
  const double whole = RoundDecimals(*value, 0);
  // Tested after rounding, so 99999.6 becomes 100000 and falls back to "1". The negated form also
  // refuses NaN, and the range must hold before the conversion to qint64 below, which is undefined
  // for values that do not fit.
  if (!(whole >= 0 && whole <= double(kLastNumberingStart))) return QStringLiteral("1");
  return QString::number(qint64(whole));
}

std::optional<qint64> ProposedDocumentNumber(const QString& saved, qint64 stored) {
  // The start is never negative, so subtracting it from the maximum cannot overflow, whereas
  // testing the finished sum would come too late. A start of 100 with 5 stored documents proposes
  // 105.
  const std::optional<qint64> first = NumberingStartValue(saved);
  if (!first || stored < 0 || stored > std::numeric_limits<qint64>::max() - *first)
    return std::nullopt;
  return *first + stored;
}
