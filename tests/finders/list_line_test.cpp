// The customers' fixed-width list lines and the order of every sorted list.
#include <gtest/gtest.h>

#include "common/result_list.h"
#include "customer_archive.h"
#include "customers/customer_list_line.h"
#include "support/print.h"

namespace {

QString LineOf(const QByteArray& record, const char* last = "Note") {
  const ListLine line(kCustomerLayout, CustomerLineColumns(last));
  return line(record.constData());
}

TEST(CustomerListLine, ColumnsOfTheDesignedExample) {
  const QByteArray record = CustomerRecord({{"Cognome", "Rossi"},
                                            {"Nome", "Mario"},
                                            {"Recapito", "333 1234567"},
                                            {"CodFisc", "RSSMRA80A01H501U"},
                                            {"TipoPat", "B"},
                                            {"Note", "Cliente abituale"},
                                            {"Questioni", "Fattura da saldare"}});
  const QString expected = QStringLiteral(
      "Rossi Mario                     Tel. 333 1234567       C.F. RSSMRA80A01H501U  Patente: B"
      "           Cliente abituale");
  EXPECT_EQ(expected.size(), 115);
  EXPECT_EQ(LineOf(record), expected);
  // The call-back list ends with the pending issues instead of the notes.
  EXPECT_EQ(LineOf(record, "Questioni"), expected.left(99) + QStringLiteral("Fattura da saldare"));
}

// A line from the texts its columns show, filled to their widths.
QString Columns(const char* name, const char* phone, const char* code, const char* type,
                const QString& last) {
  return QString::fromUtf8(name).leftJustified(30) + QStringLiteral("  Tel. ") +
         QString::fromUtf8(phone).leftJustified(16) + QStringLiteral("  C.F. ") +
         QString::fromUtf8(code).leftJustified(16) + QStringLiteral("  Patente: ") +
         QString::fromUtf8(type).leftJustified(10) + QStringLiteral("  ") + last;
}

TEST(CustomerListLine, FieldsAreTrimmedFilledAndCut) {
  struct Case {
    const char* what;
    QByteArray record;
    QString expected;
  };
  QByteArray untrimmed = CustomerRecord({{"Nome", "Anna"}});
  StoreRaw(untrimmed, "Cognome", "  Bianchi \t");
  StoreRaw(untrimmed, "Note", "  nota  ");
  const QString notes(240, QLatin1Char('n'));
  const Case cases[] = {
      {"empty surname: the line starts with the blank between surname and name",
       CustomerRecord({{"Nome", "Mario"}}), Columns(" Mario", "", "", "", "")},
      {"every field empty: only the fixed texts and blanks, 99 characters", CustomerRecord({}),
       Columns(" ", "", "", "", "")},
      {"stored blanks do not count", untrimmed, Columns("Bianchi Anna", "", "", "", "nota")},
      {"too long: surname and name, phone and licence type cut; the notes whole",
       CustomerRecord({{"Cognome", "Bartolomeo Montecristo"},
                       {"Nome", "Ferdinando"},
                       {"Recapito", "+39 0123 4567890 int. 5"},
                       {"TipoPat", "B, C, D, E, KB"},
                       {"Note", notes.toUtf8().constData()}}),
       Columns("Bartolomeo Montecristo Ferdina", "+39 0123 4567890", "", "B, C, D, E", notes)},
  };
  for (const Case& c : cases) EXPECT_EQ(LineOf(c.record), c.expected) << c.what;
  EXPECT_EQ(LineOf(CustomerRecord({})).size(), 99);
}

TEST(CustomerListLine, AccentedLettersAndTheCodePageSurvive) {
  const QByteArray record =
      CustomerRecord({{"Cognome", "Mosè"}, {"Nome", "Niccolò"}, {"Note", "€ 50 • già pagati"}});
  EXPECT_TRUE(LineOf(record).startsWith(QStringLiteral("Mosè Niccolò  ")));
  EXPECT_TRUE(LineOf(record).endsWith(QStringLiteral("  € 50 • già pagati")));
}

TEST(SortedLists, LettersAzFoldToCapitalsAndEveryOtherCharacterByItsCode) {
  struct Case {
    const char* first;
    const char* second;  // comes after `first`
  };
  const Case ordered[] = {
      {"abc", "ABD"},            // case does not count for a-z
      {"Rossi", "Rossi Mario"},  // a line that begins another comes first
      {" Mario", "Abate"},       // an empty surname (a blank) before every letter
      {"1 Rossi", "A Rossi"},    // digits before letters
      {"z", "_"},                // z counts as Z (0x5A), before "_" (0x5F)
      {"e", "È"},                // accented letters by their code, after every plain letter
      {"É", "è"},                // and never folded
      {"Zorro", "Ènnio"},
  };
  for (const Case& c : ordered) {
    const QString a = QString::fromUtf8(c.first), b = QString::fromUtf8(c.second);
    EXPECT_TRUE(ListLineLess(a, b)) << c.first << " < " << c.second;
    EXPECT_FALSE(ListLineLess(b, a)) << c.second << " < " << c.first;
  }
  EXPECT_FALSE(ListLineLess(QStringLiteral("Abc"), QStringLiteral("aBC")));
  EXPECT_FALSE(ListLineLess(QStringLiteral("aBC"), QStringLiteral("Abc")));
}

// A compact list keeps a line as the bytes of the code page: read back, it is the line of the
// record, whatever bytes its fields hold. A line whose fixed texts are not in the code page is
// kept as it is.
TEST(CompactLists, ReadBackTheLinesOfTheirRecords) {
  const ListLine customer(kCustomerLayout, CustomerLineColumns("Note"));
  const LineColumn arrow[] = {ListColumn("Cognome", 12), ListText(" \u2192 "), ListRest("Nome")};
  const ListLine outside(kCustomerLayout, arrow);
  EXPECT_TRUE(customer.inCodePage());
  EXPECT_FALSE(outside.inCodePage());
  CompactList compact;
  QStringList expected;
  for (int first = 0; first < 256; first += 16) {
    QByteArray bytes;
    for (int b = first; b < first + 16; ++b) bytes += char(b);
    QByteArray record = CustomerRecord({{"Nome", "Anna"}, {"Recapito", "€ 0,50"}});
    StoreRaw(record, "Cognome", "x" + bytes);
    StoreRaw(record, "Note", bytes + "x");
    for (const ListLine* line : {&customer, &outside}) {
      compact.append(*line, record.constData(), expected.size());
      expected.append((*line)(record.constData()));
    }
  }
  ASSERT_EQ(compact.size(), expected.size());
  for (qsizetype i = 0; i < compact.size(); ++i) {
    EXPECT_EQ(compact.line(i), expected[i]) << i;
    EXPECT_EQ(compact.record(i), i);
  }
}

TEST(SortedLists, EqualLinesKeepTheOrderOfTheirRecords) {
  std::vector<ListEntry> entries = {{"rossi", 0},   {"Bianchi", 1}, {"ROSSI", 2},
                                    {"bianchi", 3}, {"Rossi", 4},   {"Abate", 5}};
  SortListEntries(entries);
  std::vector<qint64> order;
  for (const ListEntry& e : entries) order.push_back(e.record);
  EXPECT_EQ(order, (std::vector<qint64>{5, 1, 3, 0, 2, 4}));
}

// The lines, each numbered by its place, sorted as a compact list and, for reference, by the
// plain comparison, stably: the same lines and records in the same order.
void ExpectCompactSortAsTheLinesCompare(const QStringList& lines) {
  CompactList compact;
  std::vector<ListEntry> entries;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    compact.append(lines[i], i);
    entries.push_back({lines[i], i});
  }
  compact.sort();
  std::stable_sort(entries.begin(), entries.end(), [](const ListEntry& a, const ListEntry& b) {
    return ListLineLess(a.line, b.line);
  });
  ASSERT_EQ(compact.size(), qsizetype(entries.size()));
  for (qsizetype i = 0; i < compact.size(); ++i) {
    ASSERT_EQ(compact.line(i), entries[std::size_t(i)].line) << i;
    ASSERT_EQ(compact.record(i), entries[std::size_t(i)].record) << i;
  }
}

TEST(SortedLists, TheCompactListSortsAsTheLinesCompare) {
  // Lines that differ only past the first eight characters, in case only, by a prefix, by a
  // zero character, by characters beyond Latin-1; equal ones keep their records' order.
  const char16_t zero[] = {u'A', u'B', 0, u'x'};
  ExpectCompactSortAsTheLinesCompare({"Rossi Mario 2", "rossi mario 10", "ROSSI MARIO 1", "Rossi",
                                      "Rossi Mari", "rossi", "Rossi Mario", "Ärger", "Zeta", "zeta",
                                      "AB", QString(reinterpret_cast<const QChar*>(zero), 4), "Ab",
                                      "Łukasz", "", "Rossi Mario 2", "a", "Rossi Mario 20"});
}

// Long lists sort on several threads, by sixteen characters at a time: lines that share long
// beginnings, differ in case or in their length only.
TEST(SortedLists, ALongCompactListSortsAsTheLinesCompare) {
  const QStringList names = {"Rossi", "rossi", "ROSSI", "Del Rosso", "Giordano", "Giordano Bruno"};
  QStringList lines;
  for (int i = 0; i < 50000; ++i) {
    // Many lines equal up to 60 characters and more; some equal but for their length.
    QString line = (names[i % 6] + QString::number(i % 13)).leftJustified(30, QLatin1Char(' ')) +
                   QStringLiteral("  Tel. 333 %1").arg(i % 7 == 0 ? 5 : 1000 + i % 911);
    if (i % 5 == 0) line += QString(i % 3, QLatin1Char(' '));
    if (i % 3 == 0) line += QStringLiteral(" nota %1 %2").arg(i % 4).arg(i % 2 ? "a" : "A");
    if (i % 11 == 0) line = line.left(i % 70);
    lines.append(line);
  }
  ExpectCompactSortAsTheLinesCompare(lines);
}

// Lines sorted sixteen characters at a time: lines that share their first 16, 32, 48 characters
// and more, that end where a step ends or just before or after it, many lines of the same
// text, in case only different; and the same with one line outside the code page among them,
// which sorts the whole list by the texts.
TEST(SortedLists, LinesThatShareLongBeginningsSortAsTheLinesCompare) {
  const QString text = QStringLiteral("Rossi Mario                     Tel. 333 1234567  C.F. ") +
                       QStringLiteral("RSSMRA80A01H501U  Patente: B");
  QStringList lines;
  for (int i = 0; i < 30000; ++i) {
    const int ends[] = {15, 16, 17, 31, 32, 33, 47, 48, 49, 63, 64, 65, int(text.size())};
    QString line = text.left(ends[i % 13]);
    if (i % 4 == 1) line = line.toLower();
    if (i % 6 == 2) line += QChar(u'a' + i % 3);
    if (i % 10 == 3) line[line.size() - 1] = QChar(0xE8);  // è
    lines.append(line);
  }
  ExpectCompactSortAsTheLinesCompare(lines);
  lines.insert(12345, QStringLiteral("Rossi Mario \u0141ukasz"));
  ExpectCompactSortAsTheLinesCompare(lines);
}

}  // namespace
