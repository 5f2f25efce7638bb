// The reservation record byte for byte, the month names, the list line, the pick-up key and
// the grid sort that the reservation windows share.
#include <gtest/gtest.h>

#include "common/grid_sort.h"
#include "common/list_line.h"
#include "common/mailto.h"
#include "common/months.h"
#include "reservations/reservation_lines.h"
#include "reservations/reservation_record.h"
#include "support/archive_records.h"

namespace {

// Pins down the formats and small rules that reservation data passes through: the record's binary
// layout, month names, the text line shown for a record, the sort key with the grid sort that uses
// such keys, and the encoding of values placed in mail links. The expected values are written out
// in full rather than computed, so a change of a stored or displayed format shows up here. Records
// are built in memory by RecordOf; no archive file is touched.
TEST(ReservationRecordTest, TwentyEightFieldsAtTheirOffsetsMakeSevenHundredAndFourBytes) {
  // A field takes its capacity plus one byte, the length standing before the text, so the next
  // offset is offset + capacity + 1: 0 + 2 + 1 = 3 for MeseRit, and 653 + 50 + 1 = 704 for the end
  // of the record. Changing one capacity moves all fields after it and makes existing archives
  // unreadable.
  const struct {
    const char* field;
    int offset;
    int capacity;
  } table[] = {
      {"GiornoRit", 0, 2},  {"MeseRit", 3, 10},    {"AnnoRit", 14, 4},         {"DataRit", 19, 10},
      {"OreRit", 30, 2},    {"MinutiRit", 33, 2},  {"OraRit", 36, 5},          {"GiornoRic", 42, 2},
      {"MeseRic", 45, 10},  {"AnnoRic", 56, 4},    {"DataRic", 61, 10},        {"OreRic", 72, 2},
      {"MinutiRic", 75, 2}, {"OraRic", 78, 5},     {"SedeRit", 84, 50},        {"SedeRic", 135, 50},
      {"Veicolo", 186, 50}, {"Marca", 237, 50},    {"Modello", 288, 50},       {"Colore", 339, 50},
      {"Posti", 390, 30},   {"Targa", 421, 30},    {"Alimentazione", 452, 50}, {"Cliente", 503, 50},
      {"CodFisc", 554, 16}, {"Recapito", 571, 50}, {"TelCel", 622, 30},        {"Email", 653, 50},
  };
  // Stops the test on a wrong count, since the loop below indexes both the layout and the table up
  // to 28.
  ASSERT_EQ(TPrenotazioneRecord.fieldCount(), 28);
  EXPECT_EQ(TPrenotazioneRecord.size(), 704);
  for (int i = 0; i < 28; ++i) {
    EXPECT_EQ(TPrenotazioneRecord.field(i).name, table[i].field) << i;
    EXPECT_EQ(TPrenotazioneRecord.offset(i), table[i].offset) << table[i].field;
    EXPECT_EQ(TPrenotazioneRecord.field(i).capacity, table[i].capacity) << table[i].field;
  }
  // A 60-character address keeps its first 50.
  const QByteArray r = RecordOf(TPrenotazioneRecord, {{"Email", std::string(60, 'x').c_str()}});
  // Byte 653 is the length of Email and its text starts at 654. The length must be the shortened
  // 50, not the 60 that were given.
  EXPECT_EQ(quint8(r[653]), 50);
  EXPECT_EQ(r.mid(654, 50), QByteArray(50, 'x'));
}

TEST(MonthNamesTest, NamesNumbersAndIndexesWithoutRegardToCase) {
  ASSERT_EQ(MonthNames().size(), 12);
  EXPECT_EQ(MonthNames().first(), "Gennaio");
  EXPECT_EQ(MonthNames().last(), "Dicembre");
  // Blanks around a name and its case are ignored, but a shortened or misspelt name is no month:
  // it gives index 0 and an empty number, never "00".
  const struct {
    const char* name;
    int index;
    const char* number;
  } cases[] = {
      {"Marzo", 3, "03"}, {"MARZO", 3, "03"}, {" settembre ", 9, "09"}, {"Dicembre", 12, "12"},
      {"Marz", 0, ""},    {"", 0, ""},        {"Març", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthIndex(QString::fromUtf8(c.name)), c.index) << c.name;
    EXPECT_EQ(MonthNumberText(QString::fromUtf8(c.name)), c.number) << c.name;
  }
}

TEST(ReservationListLineTest, FixedColumnsMakeOneHundredFiftyOneCharacters) {
  // The line is built once from the layout and its columns, then applied to the raw bytes of any
  // record with that layout.
  const ListLine line(TPrenotazioneRecord, ReservationListLine());
  const QByteArray r = RecordOf(TPrenotazioneRecord, {{"Marca", "Fiat"},
                                                      {"Modello", "Panda"},
                                                      {"Targa", "AB123CD"},
                                                      {"Cliente", "Rossi Mario"},
                                                      {"Recapito", "06 123456"},
                                                      {"DataRit", "07/03/2024"},
                                                      {"OraRit", "09:05"},
                                                      {"DataRic", "10/03/2024"},
                                                      {"OraRic", "18:30"}});
  const QString text = line(r.constData());
  EXPECT_EQ(text,
            "Fiat Panda                  Targa: AB123CD       Rossi Mario                Tel. "
            "06 123456        Da: 07/03/2024  Ore: 09:05  A: 10/03/2024  Ore: 18:30");
  EXPECT_EQ(text.size(), 151);

  // An empty make leaves a blank before the model; long texts are cut to their columns; the
  // return date is neither padded nor cut.
  const QByteArray odd =
      RecordOf(TPrenotazioneRecord, {{"Modello", "Panda"},
                                     {"Cliente", "Bianchi Verdi Gialli Rossi Neri"},
                                     {"DataRic", "1/3/24"}});
  const QString oddLine = line(odd.constData());
  EXPECT_TRUE(oddLine.startsWith(" Panda      "));
  // The customer column is 25 characters wide, so the name stops at "Ross"; "Rossi Mario" above is
  // filled up with blanks to the same width.
  EXPECT_TRUE(oddLine.contains("  Bianchi Verdi Gialli Ross  Tel. "));
  // An empty time still fills its five characters, which is why the line ends in blanks.
  EXPECT_TRUE(oddLine.endsWith("  A: 1/3/24  Ore:      "));
}

// The month is taken from the date and the day from the second argument, as the last case shows:
// without a date only the month is lost. Putting the month first makes plain text order follow the
// calendar within one year. An empty part is left out, not replaced by zeros.
TEST(ReservationSortKeyTest, MonthDayHourMinutesAndShorterWhenAPartIsEmpty) {
  EXPECT_EQ(ReservationSortKey("07/03/2024", "07", "09", "05"), "03070905");
  EXPECT_EQ(ReservationSortKey(" 31/12/2024 ", "31", "23", "59"), "12312359");
  EXPECT_EQ(ReservationSortKey("07/03/2024", "07", "", ""), "0307");
  EXPECT_EQ(ReservationSortKey("", "07", "09", "05"), "070905");
}

TEST(SortGridByColumnTest, RowsMoveWholeAndEqualKeysComeAsThePartitioningLeavesThem) {
  QList<QStringList> rows = {{"1", "a", "03070905"},
                             {"2", "b", "01150800"},
                             {"3", "c", "0307"},
                             {"4", "d", "03070905"},
                             {"5", "e", "01150800"}};
  SortGridByColumn(rows, 2);
  // Keys compare as text, so "0307" comes before "03070905", of which it is the beginning. Whole
  // rows move with their keys.
  const QList<QStringList> expected = {{"2", "b", "01150800"},
                                       {"5", "e", "01150800"},
                                       {"3", "c", "0307"},
                                       {"1", "a", "03070905"},
                                       {"4", "d", "03070905"}};
  EXPECT_EQ(rows, expected);

  // Case does not count: "A" and "a" are equal keys, and so are "b" and "B".
  QList<QStringList> letters = {{"b"}, {"A"}, {"a"}, {"B"}};
  SortGridByColumn(letters, 0);
  // Equal keys come out reversed here, "a" before "A" and "B" before "b", while in the rows above
  // they kept their order. Both results belong to the algorithm, so replacing it with a stable
  // sort would give A, a, b, B and break this test.
  EXPECT_EQ(letters, (QList<QStringList>{{"a"}, {"A"}, {"B"}, {"b"}}));
}

// Blanks, accented letters, "@" and dots pass unchanged. The percent sign must be encoded too, but
// only where it stands in the value: encoding it again after the others would turn "%26" into
// "%2526".
TEST(MailtoValueTest, OnlyWhatWouldChangeTheLinksMeaningIsEncoded) {
  const struct {
    const char* value;
    const char* placed;
  } cases[] = {
      {"Rossi Mario", "Rossi Mario"},
      {"Città • è", "Città • è"},
      {"Rossi & Figli", "Rossi %26 Figli"},
      {"100%", "100%25"},
      {"a?b#c=d+e", "a%3Fb%23c%3Dd%2Be"},
      {"\"x\"", "%22x%22"},
      {"riga 1\r\nriga 2", "riga 1%0D%0Ariga 2"},
      {"m.rossi@posta.test", "m.rossi@posta.test"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MailtoValue(QString::fromUtf8(c.value)), QString::fromUtf8(c.placed)) << c.value;
}

}  // namespace
