// The code checks and the numbering rule as pure functions.
#include "common/checks.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/print.h"

namespace {

const QString kTaxCode = QStringLiteral("RSSMRA80A01H501U");

TEST(TaxCode, PublishedRuleOnWholeCodes) {
  const std::pair<const char*, bool> cases[] = {
      {"RSSMRA80A01H501U", true},
      {"RSSMRA80A01H501A", false},  // wrong check letter
      {"rssmra80a01h501u", false},  // the window upper-cases first; the rule wants capitals
      {"RSSMRA80A01H501", false},   // 15 characters
      {"RSSMRA80A01H501UX", false},
      {"", false},
      {"RSSMRA80A01H5 1U", false},  // a blank among the first 15
      {"RSSMRA80A01H5-1U", false},
      {"RSSMRA80A01H5011", false},  // the check character must be a letter
  };
  for (const auto& [code, valid] : cases) EXPECT_EQ(IsValidCodFisc(code), valid) << code;
  EXPECT_FALSE(IsValidCodFisc(QStringLiteral("RSSMRÀ80A01H501U")));
}

// Both value tables give each of the 26 characters of a class its own value, so changing any
// one character of the body into a letter that is not its twin digit breaks the check;
// a digit and the letter at its place (0 and A, ..., 9 and J) weigh the same.
TEST(TaxCode, EveryChangeOfOneCharacterIsCaughtExceptDigitLetterTwins) {
  for (int position = 0; position < 15; ++position) {
    const QChar original = kTaxCode[position];
    const int place = original.isDigit() ? original.unicode() - u'0' : original.unicode() - u'A';
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
      QString changed = kTaxCode;
      changed[position] = QChar(letter);
      const bool twin = letter - u'A' == place;
      EXPECT_EQ(IsValidCodFisc(changed), twin) << changed.toStdString();
    }
    if (place < 10) {
      QString digit = kTaxCode;
      digit[position] = QChar(u'0' + place);
      EXPECT_TRUE(IsValidCodFisc(digit)) << digit.toStdString();
    }
  }
}

TEST(VatNumber, LuhnCheckOverTheFirstTenDigits) {
  const std::pair<const char*, bool> cases[] = {
      {"00743110157", true},   {"12345678903", true},  {"00000000000", true},
      {"00743110158", false},  {"0074311015A", false}, {"0074311015", false},
      {"007431101570", false}, {"0074311015 ", false}, {"", false},
  };
  for (const auto& [code, valid] : cases) EXPECT_EQ(IsValidPartitaIva(code), valid) << code;

  // A single wrong digit anywhere is always caught.
  const QString valid = QStringLiteral("00743110157");
  for (int position = 0; position < 11; ++position) {
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
      if (valid[position] == QChar(digit)) continue;
      QString changed = valid;
      changed[position] = QChar(digit);
      EXPECT_FALSE(IsValidPartitaIva(changed)) << changed.toStdString();
    }
  }
}

TEST(VatNumber, OfficeTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"001", "Torino"},
      {"015", "Milano 1"},
      {"040", "Forlì"},
      {"066", "Aquila"},
      {"096", "Monza (Milano 2)"},
      {"099", "Chiavari (Genova 2)"},
      {"101", "Bologna 2"},
      {"102", "Napoli 2"},
      {"120", "Bologna 2"},
      {"121", "Napoli 2"},
      {"000", ""},
      {"103", ""},
      {"110", ""},
      {"119", ""},
      {"122", ""},
      {"890", ""},
      {"15", ""},
      {"0015", ""},
  };
  for (const auto& [code, town] : cases)
    EXPECT_EQ(VatOfficeName(QString::fromUtf8(code)), QString::fromUtf8(town)) << code;

  int named = 0;
  for (int code = 0; code < 1000; ++code)
    if (!VatOfficeName(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'))).isEmpty()) ++named;
  EXPECT_EQ(named, 104);
}

struct CardCase {
  const char* number;
  int result;
  const char* brand;
};

TEST(CardNumber, CheckDigitAndBrand) {
  const CardCase cases[] = {
      {"4111111111111111", 2, "Visa"},
      {"5555555555554444", 3, "MasterCard"},
      {"378282246310005", 1, "American Express"},
      {"30569309025904", 1, "Diner's Club / Carte Blanche"},
      {"38520000023237", 1, "Diner's Club / Carte Blanche"},
      {"3530111333300000", 1, "JCB"},
      {"6011111111111117", 4, "Discover"},
      // Separators are skipped; the brand is read from the text as written.
      {"4111 1111-1111 1111", 2, "Visa"},
      // Only the digits among the first 20 characters count: the last 9 is the 21st.
      {"4111-1111-1111-1111-9", 2, "Visa"},
      {"4111111111111112", 0, ""},
      {"", 0, ""},
      {"- -", 0, ""},
      // The check digit is right but no brand fits.
      {"2221000000000009", 0, ""},
      {"79927398713", 5, ""},
      {"7000000000000005", 5, ""},
      {"18", -1, ""},
      {"0", -2, ""},
      {"3200000000000002", 1, ""},
      {"3900000000000005", 1, ""},
  };
  for (const CardCase& c : cases) {
    const int result = CheckCardNumber(QString::fromUtf8(c.number));
    EXPECT_EQ(result, c.result) << c.number;
    EXPECT_EQ(CardBrand(result, QString::fromUtf8(c.number)), QString::fromUtf8(c.brand))
        << c.number;
  }
}

TEST(Iban, LettersBecomeTwoDigitNumbers) {
  EXPECT_EQ(IbanLettersToDigits("AZ"), "1035");
  EXPECT_EQ(IbanLettersToDigits("IT60X"),
            "182960"
            "33");
  EXPECT_EQ(IbanLettersToDigits("a-1"), "a-1");
}

TEST(Iban, Mod97Check) {
  const std::pair<const char*, bool> cases[] = {
      {"IT60X0542811101000000123456", true},
      {"it60x0542811101000000123456", true},
      {"IT60 X054 2811 1010 0000 0123 456", true},
      {"IBAN IT60X0542811101000000123456", true},  // the word is dropped
      {"IT60X0542811101000000123457", false},
      {"IT61X0542811101000000123456", false},
      {"IT60X0542811101000000123-456", false},
      {"BE68539007547034", true},  // no country structure is checked
      {"", false},
  };
  for (const auto& [iban, valid] : cases) EXPECT_EQ(IsValidIban(iban), valid) << iban;
  EXPECT_EQ(IbanMod97("IT60X054281110100000012345."), 0);
}

// Remainder of a decimal text by one digit at a time, in 128 bits when it fits.
int BigRemainder(const QString& digits) {
  if (digits.size() <= 38) {
    unsigned __int128 value = 0;
    for (QChar c : digits) value = value * 10 + (c.unicode() - u'0');
    return int(value % 97);
  }
  int r = 0;
  for (QChar c : digits) r = (r * 10 + (c.unicode() - u'0')) % 97;
  return r;
}

TEST(Iban, PiecewiseRemainderEqualsTheWholeNumbersRemainder) {
  // Lengths that end a piece anywhere, with carries of one and two digits and of zero.
  unsigned seed = 12345;
  for (int length = 1; length <= 70; ++length) {
    for (int sample = 0; sample < 20; ++sample) {
      QString digits;
      for (int i = 0; i < length; ++i) {
        seed = seed * 1103515245u + 12345u;
        digits.append(QChar(u'0' + (seed >> 16) % 10));
      }
      ASSERT_EQ(IbanPiecewiseRemainder(digits), BigRemainder(digits)) << digits.toStdString();
    }
    for (const char digit : {'0', '9'}) {
      const QString same(length, QChar(QLatin1Char(digit)));
      ASSERT_EQ(IbanPiecewiseRemainder(same), BigRemainder(same)) << same.toStdString();
    }
    const QString multiple = QString::number(97LL * 123456789LL).rightJustified(length, u'0');
    ASSERT_EQ(IbanPiecewiseRemainder(multiple), BigRemainder(multiple)) << multiple.toStdString();
  }
  EXPECT_EQ(IbanPiecewiseRemainder(""), 0);
}

TEST(Numbering, StartTextAfterLeavingTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {"00012", "12"},      {"0", "0"},       {"007", "7"},   {"", "1"},      {"   ", "1"},
      {"99999", "99999"},   {"12,5", "13"},   {"12,4", "12"}, {"abc", "1"},   {"1a", "1"},
      {"-0,4", "0"},        {"1e9", "1"},     {"-5", "1"},    {"1E308", "1"}, {"100000", "1"},
      {"99999,4", "99999"}, {"99999,5", "1"},
  };
  for (const auto& [typed, shown] : cases)
    EXPECT_EQ(NumberingStartText(QString::fromUtf8(typed)), QString::fromUtf8(shown)) << typed;
}

TEST(Numbering, ProposedNumberIsAStartFromZeroTo99999PlusStoredDocuments) {
  const struct {
    const char* saved;
    qint64 stored;
    std::optional<qint64> number;
  } cases[] = {
      {"100", 3, 103},
      {"", 3, 4},  // no start saved: 1
      {" \t", 0, 1},
      {" 7 ", 0, 7},
      {"0", 0, 0},
      {"99999", 2, 100001},
      {"abc", 3, std::nullopt},
      {"12,5", 1, std::nullopt},
      {"1e308", 0, std::nullopt},
      {"-99999999999999999999", 0, std::nullopt},
      {"9223372036854775807", 1, std::nullopt},  // would wrap to the lowest 64-bit number
      {"100000", 0, std::nullopt},
      {"-1", 2, std::nullopt},
      {"1", std::numeric_limits<qint64>::max(), std::nullopt},
      {"0", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProposedDocumentNumber(QString::fromUtf8(c.saved), c.stored), c.number)
        << '"' << c.saved << "\" + " << c.stored;
}

TEST(Numbering, SectionsByTrimmedExactTag) {
  const std::pair<const char*, const char*> cases[] = {
      {"preventivi", "Numerazione Preventivi"},
      {" ddt\t", "Numerazione Documenti di Trasporto"},
      {"contrattinsc", "Numerazione Contratti NSC"},
      {"DDT", ""},
      {"Preventivi", ""},
      {"clienti", ""},
      {"", ""},
  };
  for (const auto& [tag, section] : cases)
    EXPECT_EQ(NumberingSection(tag), QString::fromUtf8(section)) << tag;
}

}  // namespace
