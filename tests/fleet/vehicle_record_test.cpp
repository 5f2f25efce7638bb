// The bytes of a saved vehicle card, field by field, and a card loaded from bytes written
// elsewhere.
#include "fleet/vehicle_record.h"

#include <QByteArray>
#include <vector>

#include "fleet_window.h"
#include "support/record_slots.h"

namespace {

// Where each component's value lives in a record.
const Slot kSlots[] = {
    {"txtVeicolo", 0, 50},       {"txtMarca", 51, 50},          {"txtModello", 102, 50},
    {"txtColore", 153, 50},      {"txtAlimentazione", 204, 50}, {"txtTarga", 255, 30},
    {"txtImpianti", 286, 250},   {"txtTelaio", 537, 50},        {"txtImmatricolazione", 588, 30},
    {"txtCilindrata", 619, 30},  {"txtCavalli", 650, 30},       {"txtDataAcq", 681, 30},
    {"txtPrezzoAcq", 712, 30},   {"txtTelepass", 743, 50},      {"txtPosti", 794, 30},
    {"txtPeso", 825, 30},        {"txtViacard", 856, 50},       {"txtLitro", 907, 30},
    {"txtUso", 938, 50},         {"txtPneumatici", 989, 120},   {"txtAssi", 1110, 30},
    {"txtAmbientale", 1141, 30}, {"txtOfficina", 1172, 250},    {"txtCompagnia", 1423, 50},
    {"txtIncidenti", 1474, 250}, {"txtStato", 1725, 30},        {"txtConducente", 1756, 50},
    {"txtCodFisc", 1807, 16},    {"txtRecapito", 1824, 50},     {"chkDisponibile", 1875, 2},
    {"txtNote", 1878, 250},      {"lblFile01", 2129, 250},      {"lblFile02", 2380, 250},
    {"lblFile03", 2631, 250},    {"lblDesc01", 2882, 250},      {"lblDesc02", 3133, 250},
    {"lblDesc03", 3384, 250},
};

// A field takes one length byte plus its capacity, so each offset is the previous one plus
// capacity plus 1: txtVeicolo at 0 with 50 puts txtMarca at 51, and txtCodFisc at 1807 with 16
// puts txtRecapito at 1824. Inserting or resizing a field moves all those after it and makes
// existing archives unreadable at these offsets.
TEST(VehicleRecordLayout, FieldsFollowEachOtherWithoutGaps) {
  // Must stop the test on a mismatch, because the loop below runs to fieldCount and would read
  // past the end of kSlots if the record had more fields.
  ASSERT_EQ(TAutomezzoRecord.fieldCount(), int(std::size(kSlots)));
  for (int i = 0; i < TAutomezzoRecord.fieldCount(); ++i) {
    EXPECT_EQ(TAutomezzoRecord.offset(i), kSlots[i].offset) << kSlots[i].component;
    EXPECT_EQ(TAutomezzoRecord.field(i).capacity, kSlots[i].capacity) << kSlots[i].component;
  }
  EXPECT_EQ(TAutomezzoRecord.size(), kRecordSize);
}

// The leading :: selects the shared two-argument lookup; this overload only supplies this file's
// table.
const Slot& SlotOf(const QString& component) { return ::SlotOf(kSlots, component); }

// Reads up to the first zero byte, so it suits texts only; the flag values with a length byte are
// built with an explicit size instead.
QByteArray Bytes(const char* text) { return QByteArray(text); }

// One component with the text put into it and the bytes its field must then hold, without the
// length byte.
struct Value {
  const char* component;
  QString typed;      // set by code into the component
  QByteArray stored;  // expected value bytes in Windows-1252
};

// Covers every slot except chkDisponibile, which is a check box and is tested apart. Besides plain
// values it holds the cases where stored bytes differ from the typed text: outer blanks dropped ("
// Quad "), texts cut at the capacity (260 characters to 250), and letters that become one
// Windows-1252 byte (à to E0, € to 80).
std::vector<Value> FullCard() {
  const QString sixty = QStringLiteral("ABCDEFGHIJ").repeated(6);
  return {
      // A type that is not in the list is kept as typed.
      {"txtVeicolo", QStringLiteral(" Quad "), Bytes("Quad")},
      {"txtMarca", QStringLiteral("Fiat"), Bytes("Fiat")},
      {"txtModello", sixty, sixty.left(50).toLatin1()},
      {"txtColore", QStringLiteral("Blu notte"), Bytes("Blu notte")},
      {"txtAlimentazione", QStringLiteral("Elettricità"), Bytes("Elettricit\xE0")},
      {"txtTarga", QStringLiteral("AB123CD"), Bytes("AB123CD")},
      {"txtImpianti", QString(260, u'I'), QByteArray(250, 'I')},
      {"txtTelaio", QStringLiteral("ZFA31200000123456"), Bytes("ZFA31200000123456")},
      {"txtImmatricolazione", QStringLiteral("01/03/2019"), Bytes("01/03/2019")},
      {"txtCilindrata", QStringLiteral("1242 cc"), Bytes("1242 cc")},
      {"txtCavalli", QStringLiteral("51 kW"), Bytes("51 kW")},
      {"txtDataAcq", QStringLiteral("15/03/2019"), Bytes("15/03/2019")},
      {"txtPrezzoAcq", QStringLiteral("€ 9.500"), Bytes("\x80 9.500")},
      {"txtTelepass", QStringLiteral("T-0042"), Bytes("T-0042")},
      {"txtPosti", QStringLiteral("5"), Bytes("5")},
      {"txtPeso", QStringLiteral("1,2"), Bytes("1,2")},
      {"txtViacard", QStringLiteral("V-77"), Bytes("V-77")},
      {"txtLitro", QStringLiteral("18"), Bytes("18")},
      {"txtUso", QStringLiteral("Noleggio"), Bytes("Noleggio")},
      {"txtPneumatici", QStringLiteral("175/65 R14"), Bytes("175/65 R14")},
      {"txtAssi", QStringLiteral("2"), Bytes("2")},
      {"txtAmbientale", QStringLiteral("Euro 6"), Bytes("Euro 6")},
      {"txtOfficina", QStringLiteral("Libretto n. 123; certificato n. 456"),
       Bytes("Libretto n. 123; certificato n. 456")},
      {"txtCompagnia", QStringLiteral("Assicurazioni & C."), Bytes("Assicurazioni & C.")},
      {"txtIncidenti", QStringLiteral("Paraurti rigato"), Bytes("Paraurti rigato")},
      {"txtStato", QStringLiteral("Buono"), Bytes("Buono")},
      // An owner copied from a customer whose name is longer than the field.
      {"txtConducente", QString(45, u'C') + QStringLiteral(" Mario"),
       QByteArray(45, 'C') + Bytes(" Mari")},
      {"txtCodFisc", QStringLiteral("RSSMRA80A01H501U"), Bytes("RSSMRA80A01H501U")},
      {"txtRecapito", QStringLiteral("333 1234567"), Bytes("333 1234567")},
      {"txtNote", QStringLiteral("Revisione è fatta"), Bytes("Revisione \xE8 fatta")},
      {"lblFile01", QStringLiteral("libretto.pdf"), Bytes("libretto.pdf")},
      {"lblFile02", QStringLiteral("foto.jpg"), Bytes("foto.jpg")},
      {"lblFile03", QStringLiteral(" polizza.doc "), Bytes("polizza.doc")},
      {"lblDesc01", QStringLiteral("Libretto"), Bytes("Libretto")},
      {"lblDesc02", QStringLiteral("Fiancata"), Bytes("Fiancata")},
      {"lblDesc03", QStringLiteral("Polizza più recente"), Bytes("Polizza pi\xF9 recente")},
  };
}

using VehicleRecordTest = FleetWindowTest;

TEST_F(VehicleRecordTest, SavedCardPutsEveryFieldAtItsOffset) {
  const std::vector<Value> card = FullCard();
  for (const Value& v : card) set(v.component, v.typed);
  chkDisponibile()->setChecked(true);
  click("cmdSalva");
  // A picture of the filled card for a person to look at, when asked for.
  const QString look = QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR"));
  if (!look.isEmpty()) w->grab().save(look + "/flotta.png");

  // The archive holds just this one record, so slot offsets are also positions in the file.
  const QByteArray bytes = archive();
  ASSERT_EQ(bytes.size(), kRecordSize);
  for (const Value& v : card) ExpectStored(bytes, SlotOf(v.component), v.stored);
  // Length 2, then S and ì as the single byte EC. In UTF-8 the ì would take two bytes and overrun
  // the two-byte field.
  EXPECT_EQ(bytes.mid(1875, 3), QByteArray("\x02\x53\xEC", 3));  // "Sì"
  // Only the store cuts a text to its field; the card still shows it whole.
  EXPECT_EQ(text("txtConducente").size(), 51);

  chkDisponibile()->setChecked(false);
  click("cmdSalva");
  // The second save rewrites the current record: the size stays at one record instead of growing
  // to two.
  EXPECT_EQ(archive().size(), kRecordSize);
  EXPECT_EQ(archive().mid(1875, 3), QByteArray("\x02\x4E\x6F", 3));  // "No"

  // Loading the record shows the stored, shortened texts.
  click("cmdNuovo");
  // Reading the record back replaces the longer texts that were typed, so what follows comes from
  // the archive: the 51-character owner returns with 50 and loses its final o.
  click("cmdPrimo");
  EXPECT_EQ(text("txtVeicolo"), "Quad");
  EXPECT_EQ(text("txtConducente"), QString(45, u'C') + " Mari");
  EXPECT_EQ(text("lblFile03"), "polizza.doc");
  EXPECT_EQ(text("txtAlimentazione"), QStringLiteral("Elettricità"));
}

TEST_F(VehicleRecordTest, ACardWithTheRequiredFieldsOnlyStoresZerosElsewhere) {
  fillCard("AB123CD", "Camper");
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  const QByteArray bytes = archive();
  ASSERT_EQ(bytes.size(), kRecordSize);
  // The box belongs to this list although nobody ticks it, because an unticked box is stored as
  // the word No and not as zeros.
  const QString given[] = {"txtVeicolo", "txtMarca", "txtModello", "txtTarga", "chkDisponibile"};
  for (const Slot& s : kSlots) {
    if (std::find(std::begin(given), std::end(given), s.component) != std::end(given)) continue;
    // The extra byte is the length byte, so the whole slot must be zero, not just its text.
    EXPECT_EQ(bytes.mid(s.offset, s.capacity + 1), QByteArray(s.capacity + 1, '\0')) << s.component;
  }
  // The literal is split after \x06 because C is also a hexadecimal digit and would otherwise be
  // read as part of the escape. The same holds for the A of the plate below.
  EXPECT_EQ(bytes.left(7), QByteArray("\x06"
                                      "Camper"));
  EXPECT_EQ(bytes.mid(255, 8), QByteArray("\x07"
                                          "AB123CD"));
  EXPECT_EQ(bytes.mid(1875, 3), QByteArray("\x02No"));
}

TEST_F(VehicleRecordTest, TwoVehiclesWithTheSamePlateAreBothStored) {
  EXPECT_EQ(saveNew("AB123CD"), "1");
  EXPECT_EQ(saveNew("AB123CD"), "2");
  ASSERT_EQ(archive().size(), 2 * kRecordSize);
  // The plate is no unique key: the second save appends a record equal to the first byte for byte.
  EXPECT_EQ(record(0), record(1));
}

// Every component gets its own field on load, trimmed; the flag ticks or clears the box, and
// any other flag leaves it as it was.
TEST_F(VehicleRecordTest, EachFieldOfARecordWrittenElsewhereLoadsIntoItsComponent) {
  const Slot& flag = SlotOf("chkDisponibile");
  QByteArray stored(kRecordSize, '\0');
  for (const Slot& s : kSlots) {
    if (s.component == flag.component) continue;
    // Each field holds its own offset as text, so a value loaded into the wrong component shows a
    // foreign number. For txtTarga the five bytes " 255 " are stored and "255" must appear. The
    // longest value has six bytes and fits the smallest text field of 16.
    const QByteArray value = QString(" %1 ").arg(s.offset).toLatin1();
    stored[s.offset] = char(value.size());
    stored.replace(s.offset + 1, value.size(), value);
  }
  QByteArray unknownFlag = stored;
  // A plain i in place of ì makes this neither of the two known words, so loading it must not
  // touch the box.
  unknownFlag.replace(flag.offset, 3, QByteArray("\x02si", 3));
  for (const QByteArray& bytes : {QByteArray("\x02S\xEC", 3), QByteArray("\x02No", 3)}) {
    stored.replace(flag.offset, 3, bytes);
    // Record 1 carries a known flag and record 2 the unknown one. The file is written anew in each
    // pass, so both passes start from the same two records with only the first flag changed.
    ASSERT_TRUE(WriteFileBytes(archivePath(), stored + unknownFlag));
    // Index 1 is the first letter; index 0 is the length byte.
    const bool ticked = bytes[1] == 'S';
    // Starts from the opposite state, so the box can only be right if loading the record really
    // set it.
    chkDisponibile()->setChecked(!ticked);
    click("cmdPrimo");
    EXPECT_EQ(chkDisponibile()->isChecked(), ticked);
    for (const Slot& s : kSlots) {
      if (s.component == flag.component) continue;
      EXPECT_EQ(text(s.component), QString::number(s.offset)) << s.component;
    }
    // Moving on to the unknown flag must keep the state left by record 1. The two passes check
    // this once with the box ticked and once with it cleared; the position proves that the second
    // record was reached.
    click("cmdAvanti");
    EXPECT_EQ(position(), "2");
    EXPECT_EQ(chkDisponibile()->isChecked(), ticked);
  }
  // An unknown flag is passed over silently, without a message to the user.
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
