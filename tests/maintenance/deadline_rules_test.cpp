// What the schedule computes from a deadline: its bytes, whether it is imminent, its sort key,
// its list line, and the sort that orders the listed deadlines.
#include "maintenance/deadline_rules.h"

#include <gtest/gtest.h>

#include "common/grid_sort.h"
#include "common/list_line.h"
#include "common/result_list.h"
#include "maintenance/deadline_record.h"
#include "support/archive_records.h"

namespace {

QByteArray Deadline(RecordFields fields) { return RecordOf(TScadenzaRecord, fields); }

// ListLine returns a callable for the given layout and columns, which is then applied to the raw
// bytes of one record.
QString LineOf(const QByteArray& record) {
  return ListLine(TScadenzaRecord, ScadenzaListLine())(record.constData());
}

// Each field takes one length byte plus its capacity, so offsets add up without gaps: "Giorno"
// fills bytes 0 to 2, and "Mese" starts at 3. The last field starts at 1325 and takes 3 bytes,
// which gives the record size of 1328. Changing a capacity would shift every later field and make
// existing files unreadable.
TEST(DeadlineRecord, FieldsLieAtTheirOffsetsWithTheirLengthByte) {
  const QByteArray r = Deadline({{"Giorno", "05"},
                                 {"Mese", "Marzo"},
                                 {"Anno", "2026"},
                                 {"Data", "05/03/2026"},
                                 {"OreApp", "09"},
                                 {"MinutiApp", "30"},
                                 {"Ora", "09:30"},
                                 {"Avviso", "7"},
                                 {"Costo", "0,00"},
                                 {"DaConfermare", "No"},
                                 {"Effettuata", "Sì"}});
  ASSERT_EQ(r.size(), 1328);
  // The literal is split after the length byte because a hex escape takes in all hex digits that
  // follow: "\x0205" would be one escape. "\x05Marzo" needs no split, as M is not a hex digit.
  EXPECT_EQ(r.mid(0, 3), QByteArray("\x02"
                                    "05"));
  EXPECT_EQ(r.mid(3, 6), QByteArray("\x05Marzo"));
  EXPECT_EQ(r.mid(14, 5), QByteArray("\x04"
                                     "2026"));
  EXPECT_EQ(r.mid(19, 11), QByteArray("\x0A"
                                      "05/03/2026"));
  EXPECT_EQ(r.mid(30, 3), QByteArray("\x02"
                                     "09"));
  EXPECT_EQ(r.mid(33, 3), QByteArray("\x02"
                                     "30"));
  EXPECT_EQ(r.mid(36, 6), QByteArray("\x05"
                                     "09:30"));
  EXPECT_EQ(r.mid(42, 2), QByteArray("\x01"
                                     "7"));
  EXPECT_EQ(r.mid(1004, 5), QByteArray("\x04"
                                       "0,00"));
  EXPECT_EQ(r.mid(1322, 3), QByteArray("\x02No"));
  // The accented letter is stored as the single byte EC, so "Sì" has length 2 and fits the field.
  // Its UTF-8 form would take 3 bytes.
  EXPECT_EQ(r.mid(1325, 3), QByteArray("\x02S\xEC"));
}

struct ImminentCase {
  const char* date;
  const char* notice;
  // Empty when the date or the notice cannot be read, which is a different answer from false, "not
  // due yet or past".
  std::optional<bool> imminent;
};

// A deadline is imminent when the days left lie between 0 and the notice, both included. From 25
// December 2026 to 4 January 2027 there are 6 + 4 = 10 days, so a notice of 10 gives true and 9
// gives false, across the end of the year.
TEST(IsImminent, FromItsNoticeDaysBeforeTheDateUpToTheDateItself) {
  const QDate today(2026, 12, 25);
  const ImminentCase cases[] = {
      {"25/12/2026", "0", true},   // today, no notice
      {"24/12/2026", "5", false},  // yesterday: past deadlines never are
      {"26/12/2026", "1", true},
      {"26/12/2026", "0", false},
      {"04/01/2027", "10", true},
      {"04/01/2027", "9", false},
      {"31/12/2026", " 6 ", true},        // the texts are read trimmed
      {"31/02/2026", "5", std::nullopt},  // no such day
      {"25/12/2026", "sette", std::nullopt},
      {"25/12/2026", "", std::nullopt},
      {"25/12/2026", "-1", std::nullopt},
  };
  for (const ImminentCase& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " / " + c.notice);
    EXPECT_EQ(IsImminent(QString::fromUtf8(c.date), QString::fromUtf8(c.notice), today),
              c.imminent);
  }
}

// "Mese" is left empty here, so the month in the key comes from "Data". With two digits for each
// part, comparing keys as text gives the order in time within one year; the year itself is not in
// the key.
TEST(ScadenzaSortKey, MonthDayHourAndMinutesTwoDigitsEach) {
  RecordBuffer r(TScadenzaRecord);
  r.bytes() =
      Deadline({{"Giorno", "05"}, {"Data", "05/03/2026"}, {"OreApp", "09"}, {"MinutiApp", "30"}});
  EXPECT_EQ(ScadenzaSortKey(r), "03050930");
}

// Blanks around the name are dropped as well. An incomplete or empty name gives an empty text
// instead of a guess at the nearest month.
TEST(MonthNumber, AnyCapitalisationOfTheTwelveNames) {
  EXPECT_EQ(MonthNumberText("Gennaio"), "01");
  EXPECT_EQ(MonthNumberText(" marzo "), "03");
  EXPECT_EQ(MonthNumberText("DICEMBRE"), "12");
  EXPECT_EQ(MonthNumberText("Marz"), "");
  EXPECT_EQ(MonthNumberText(""), "");
}

// Make and model are joined by a blank and cut together to 28 characters. The plate is cut to 12,
// the driver to 28 and the telephone to 14.
TEST(ScadenzaListLine, FixedWidthsBeforeTheMaintenanceTextWhichIsNeverCut) {
  const QString maintenance = QString(50, QLatin1Char('m'));
  const QString line =
      LineOf(Deadline({{"Marca", "Mercedes-Benz"},
                       {"Modello", "Sprinter 316 CDI Furgone Lungo"},
                       {"Targa", "ABCDEFGHIJKLMN"},
                       {"Data", "05/03/2026"},
                       {"Ora", "09:30"},
                       {"Conducente", "Bartolomeo Alessandrini Castellani"},
                       {"Recapito", "+39 333 1234567 int. 9"},
                       {"Manutenzione", "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm"}}));
  EXPECT_EQ(line, QStringLiteral("Mercedes-Benz Sprinter 316 C") + "  Targa: " + "ABCDEFGHIJKL" +
                      "  Data: " + "05/03/2026" + "  Ora: " + "09:30" + "  " +
                      "Bartolomeo Alessandrini Cast" + "  Tel. " + "+39 333 123456" + "  " +
                      maintenance);
  // The fixed part adds up to 28 + 9 + 12 + 8 + 10 + 7 + 5 + 2 + 28 + 7 + 14 + 2 = 132, labels and
  // gaps included. The 50 letters of the maintenance follow uncut. Code that cuts a field out of a
  // line by column relies on these widths.
  EXPECT_EQ(line.size(), 132 + 50);
}

// Missing make and model still take their full width, so the plate stays in its column. "Fiat
// Panda" has 10 characters and gets 18 blanks for the same reason.
TEST(ScadenzaListLine, WithoutMakeAndModelTheLineStartsWith28BlanksAndSortsFirst) {
  const QString bare = LineOf(Deadline({{"Targa", "ZZ999ZZ"}, {"Manutenzione", "Bollo"}}));
  EXPECT_TRUE(bare.startsWith(QString(28, QLatin1Char(' ')) + "  Targa: ZZ999ZZ"));
  const QString fiat = LineOf(Deadline({{"Marca", "Fiat"}, {"Modello", "Panda"}}));
  EXPECT_TRUE(fiat.startsWith("Fiat Panda" + QString(18, QLatin1Char(' ')) + "  Targa: "));
  // The bare line goes in second, so the sort has to move it. It comes first because a blank
  // orders before a letter.
  std::vector<ListEntry> entries{{fiat, 0}, {bare, 1}};
  SortListEntries(entries);
  EXPECT_EQ(entries.front().line, bare);
}

// Rows of one key column and a tag column that shows where each row came from.
QList<QStringList> Rows(std::initializer_list<const char*> keys) {
  QList<QStringList> rows;
  int n = 0;
  for (const char* key : keys) rows.append({QString::number(++n), QString::fromUtf8(key)});
  return rows;
}
// Reads the tags back after a sort, so the result tells which original row stands where, even
// among equal keys.
QStringList Order(const QList<QStringList>& rows) {
  QStringList order;
  for (const QStringList& row : rows) order << row[0];
  return order;
}

struct SortCase {
  std::initializer_list<const char*> keys;
  QStringList order;  // the rows' first cells, top to bottom
};

// The order of equal keys is part of what is checked, so a stable sort would fail here. With two
// equal keys the pivot equals both, the scans from either end stop at once and the rows are
// swapped, giving 2, 1.
TEST(SortGridByColumn, HoaresPartitioningDecidesTheOrderOfEqualKeys) {
  const SortCase cases[] = {
      {{"K", "K"}, {"2", "1"}},  // two equal keys come out reversed
      {{"K", "K", "A"}, {"3", "2", "1"}},
      {{"12010800", "01150930", "06300000", "01150930"}, {"4", "2", "3", "1"}},
      {{"b", "A", "c"}, {"2", "1", "3"}},  // without regard to case
      {{"03050930"}, {"1"}},
      {{}, {}},
      {{"05", "04", "03", "02", "01"}, {"5", "4", "3", "2", "1"}},
  };
  for (const SortCase& c : cases) {
    QList<QStringList> rows = Rows(c.keys);
    // Column 1 holds the keys; column 0 is the tag and takes no part in the comparison.
    SortGridByColumn(rows, 1);
    EXPECT_EQ(Order(rows), c.order) << Order(Rows(c.keys)).join(",").toStdString();
  }
}

// The key stands in the third cell with others on both sides, so a sort that moved only the key,
// or only part of a row, would show. The empty key orders before "01010000".
TEST(SortGridByColumn, EveryRowMovesAsAWholeAndEmptyKeysComeFirst) {
  QList<QStringList> rows{
      {"1", "x", "12010800", "a"}, {"2", "y", "", "b"}, {"3", "z", "01010000", "c"}};
  SortGridByColumn(rows, 2);
  EXPECT_EQ(rows,
            (QList<QStringList>{
                {"2", "y", "", "b"}, {"3", "z", "01010000", "c"}, {"1", "x", "12010800", "a"}}));
}

}  // namespace
