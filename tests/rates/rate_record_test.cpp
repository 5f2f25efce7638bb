// The bytes of a saved rate card, field by field; the file's length after appends and
// overwrites; a record written elsewhere loaded into the card.
#include <QByteArray>
#include <vector>

#include "rate_window.h"
#include "support/record_slots.h"

namespace {

// Where each component's value lives in a record.
const Slot kSlots[] = {
    {"txtTariffa", 0, 50},       {"txtDescrizione", 51, 55},    {"txtCodice", 107, 20},
    {"txtImporto", 128, 10},     {"txtConteggio", 139, 250},    {"txtEccedenza", 390, 250},
    {"txtVeicolo", 641, 50},     {"txtClasse", 692, 50},        {"txtAlimentazione", 743, 50},
    {"txtPosti", 794, 30},       {"txtRitiro", 825, 250},       {"txtRiconsegna", 1076, 250},
    {"txtListino", 1327, 50},    {"txtPrezzoList", 1378, 10},   {"txtDescList", 1389, 55},
    {"txtPagamento", 1445, 50},  {"txtBanca", 1496, 50},        {"txtCauzione", 1547, 50},
    {"txtIban", 1598, 27},       {"txtIntestatario", 1626, 50}, {"txtNote", 1677, 250},
    {"txtPatente", 1928, 30},    {"txtDocumenti", 1959, 250},   {"txtAssicurazioni", 2210, 250},
    {"txtRequisiti", 2461, 250}, {"lblFile01", 2712, 250},      {"lblFile02", 2963, 250},
    {"lblFile03", 3214, 250},    {"lblDesc01", 3465, 250},      {"lblDesc02", 3716, 250},
    {"lblDesc03", 3967, 250},
};

// A field takes one length byte plus its capacity, so the next one starts at offset + 1 +
// capacity: 0 + 1 + 50 = 51, then 51 + 1 + 55 = 107. The last field ends at 3967 + 1 + 250 = 4218,
// the record size.
TEST(RateRecordLayout, ThirtyOneFieldsFollowEachOtherWithoutGaps) {
  // The count is asserted first because the loop uses the same index for the record's fields and
  // for kSlots.
  ASSERT_EQ(TTariffaRecord.fieldCount(), int(std::size(kSlots)));
  for (int i = 0; i < TTariffaRecord.fieldCount(); ++i) {
    EXPECT_EQ(TTariffaRecord.offset(i), kSlots[i].offset) << kSlots[i].component;
    EXPECT_EQ(TTariffaRecord.field(i).capacity, kSlots[i].capacity) << kSlots[i].component;
  }
  EXPECT_EQ(TTariffaRecord.size(), kRecordSize);
}

// Pairs the text put into a component with the bytes expected in the archive, without the length
// byte. The two differ where saving trims, cuts or encodes: " Biennale " loses its blanks, 60
// letters D become 55, and the euro sign becomes the single byte 0x80.
struct Value {
  const char* component;
  QString typed;      // set by code into the component
  QByteArray stored;  // the value bytes in Windows-1252
};

std::vector<Value> FullCard() {
  return {
      // A rate type that is not in the list is kept as typed.
      {"txtTariffa", QStringLiteral(" Biennale "), "Biennale"},
      {"txtDescrizione", QString(60, u'D'), QByteArray(55, 'D')},
      {"txtCodice", QStringLiteral("T01"), "T01"},
      {"txtImporto", QStringLiteral("45,50"), "45,50"},
      {"txtConteggio", QStringLiteral("24 ore dal ritiro"), "24 ore dal ritiro"},
      {"txtEccedenza", QStringLiteral("€ 10 l'ora"), "\x80 10 l'ora"},
      {"txtVeicolo", QStringLiteral("Autovettura"), "Autovettura"},
      {"txtClasse", QStringLiteral("Economica"), "Economica"},
      {"txtAlimentazione", QStringLiteral("Elettricità"), "Elettricit\xE0"},
      {"txtPosti", QStringLiteral("5"), "5"},
      {"txtRitiro", QStringLiteral("In sede"), "In sede"},
      {"txtRiconsegna", QStringLiteral("In sede, pieno"), "In sede, pieno"},
      {"txtListino", QStringLiteral("Estate 2024"), "Estate 2024"},
      {"txtPrezzoList", QStringLiteral("40,00"), "40,00"},
      {"txtDescList", QStringLiteral("Auto economica"), "Auto economica"},
      {"txtPagamento", QStringLiteral("Bonifico"), "Bonifico"},
      {"txtBanca", QStringLiteral("Banca & Co."), "Banca & Co."},
      {"txtCauzione", QStringLiteral("200 euro"), "200 euro"},
      // 27 characters: stored whole.
      {"txtIban", QStringLiteral("IT60X0542811101000000123456"), "IT60X0542811101000000123456"},
      {"txtIntestatario", QStringLiteral("Movira srl"), "Movira srl"},
      {"txtNote", QStringLiteral("  "), ""},
      {"txtPatente", QStringLiteral("B"), "B"},
      {"txtDocumenti", QStringLiteral("Carta d'identità"), "Carta d'identit\xE0"},
      {"txtAssicurazioni", QStringLiteral("RCA, Kasko"), "RCA, Kasko"},
      {"txtRequisiti", QStringLiteral("Età minima 21 anni"), "Et\xE0 minima 21 anni"},
      {"lblFile01", QStringLiteral("listino.pdf"), "listino.pdf"},
      {"lblFile02", QStringLiteral("foto.jpg"), "foto.jpg"},
      {"lblFile03", QStringLiteral(" contratto.doc "), "contratto.doc"},
      {"lblDesc01", QStringLiteral("Listino"), "Listino"},
      {"lblDesc02", QStringLiteral("Foto"), "Foto"},
      {"lblDesc03", QStringLiteral("Più recente"), "Pi\xF9 recente"},
  };
}

using RateRecordTest = RateWindowTest;

TEST_F(RateRecordTest, SavedCardPutsEveryFieldAtItsOffset) {
  const std::vector<Value> card = FullCard();
  for (const Value& v : card) set(v.component, v.typed);
  click("cmdSalva");
  // Without this variable the string is empty and no picture is taken. The grab comes before
  // cmdNuovo so that it shows the full card.
  const QString look = QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR"));
  if (!look.isEmpty()) w->grab().save(look + "/tariffario.png");

  const QByteArray bytes = archive();
  ASSERT_EQ(bytes.size(), kRecordSize);
  for (const Value& v : card) ExpectStored(bytes, SlotOf(kSlots, v.component), v.stored);
  // Only the store cuts a text to its field; the card still shows it whole.
  EXPECT_EQ(text("txtDescrizione").size(), 60);

  // cmdNuovo empties the card first, so the texts checked next must come from the archive. That is
  // why the description now has 55 characters where the card showed 60 before.
  click("cmdNuovo");
  click("cmdPrimo");
  EXPECT_EQ(text("txtTariffa"), "Biennale");
  EXPECT_EQ(text("txtDescrizione"), QString(55, u'D'));
  EXPECT_EQ(text("txtAlimentazione"), QStringLiteral("Elettricità"));
  EXPECT_EQ(text("lblFile03"), "contratto.doc");
  EXPECT_EQ(position(), "1");
}

TEST_F(RateRecordTest, ThreeAppendsMakeThreeRecordsAndShowTheThird) {
  EXPECT_EQ(saveNew("T01"), "1");
  EXPECT_EQ(saveNew("T02"), "2");
  EXPECT_EQ(saveNew("T03"), "3");
  EXPECT_EQ(archive().size(), 12654);
  // Records count from 0 here, so record(2) is the third, while the position shown counts from 1.
  // At offset 107 the code is stored as length 3 followed by its three characters.
  EXPECT_EQ(record(2).mid(107, 4), QByteArray("\x03T03"));
}

TEST_F(RateRecordTest, OverwritingTheSecondOfFiveKeepsTheLengthAndTheOthers) {
  for (const char* code : {"T01", "T02", "T03", "T04", "T05"}) saveNew(code);
  const QByteArray before = archive();
  click("cmdPrimo");
  click("cmdAvanti");
  // Asserted, not just expected: if the moves had ended on another card, the save below would
  // overwrite the wrong record. Position 2 is the record with index 1 in the checks that follow.
  ASSERT_EQ(position(), "2");
  set("txtNote", "Cambiata");
  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  const QByteArray after = archive();
  ExpectOnlyRecordReplaced(before, after, kRecordSize, 1);
  EXPECT_EQ(StoredValue(record(1), SlotOf(kSlots, "txtNote")), "Cambiata");
  EXPECT_EQ(StoredValue(record(1), SlotOf(kSlots, "txtCodice")), "T02");
}

TEST_F(RateRecordTest, EachFieldOfARecordWrittenElsewhereLoadsIntoItsComponentTrimmed) {
  QByteArray stored(kRecordSize, '\0');
  for (const Slot& s : kSlots) {
    // The value is the field's own offset between two blanks, so a text loaded into the wrong
    // component shows up at once. For offset 2461 it is " 2461 ", stored with length byte 6 and
    // shown as "2461". The longest value has 6 characters and the smallest field holds 10, so
    // nothing is cut.
    const QByteArray value = QString(" %1 ").arg(s.offset).toLatin1();
    stored[s.offset] = char(value.size());
    stored.replace(s.offset + 1, value.size(), value);
  }
  appendRates({stored});
  click("cmdUltimo");
  for (const Slot& s : kSlots)
    EXPECT_EQ(text(s.component), QString::number(s.offset)) << s.component;
  EXPECT_EQ(position(), "1");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
