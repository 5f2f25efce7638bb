// The bytes of a saved customer card, field by field, and a card loaded from bytes written
// elsewhere.
#include <QByteArray>
#include <vector>

#include "customer_window.h"
#include "support/record_slots.h"

namespace {

// Where each component's value lives in a record.
const Slot kSlots[] = {
    {"txtCognome", 0, 50},       {"txtNome", 51, 50},         {"txtDitta", 102, 50},
    {"txtSesso", 153, 1},        {"txtRecapito", 155, 50},    {"txtIndirizzoRes", 206, 50},
    {"txtProvRes", 257, 2},      {"txtComuneRes", 260, 50},   {"txtCapRes", 311, 5},
    {"txtDataNasc", 317, 30},    {"txtComuneNasc", 348, 50},  {"txtProvNasc", 399, 2},
    {"txtTelCasa", 402, 30},     {"txtTelUff", 433, 30},      {"txtTelCel", 464, 30},
    {"txtPec", 495, 60},         {"txtEmail", 556, 50},       {"txtCodFisc", 607, 16},
    {"txtCarta", 624, 30},       {"txtScadeCarta", 655, 30},  {"txtPartitaIva", 686, 11},
    {"txtIban", 698, 27},        {"txtTipoPat", 726, 30},     {"txtNumPat", 757, 50},
    {"txtEnteRil", 808, 50},     {"txtDataRil", 859, 10},     {"txtDataSca", 870, 10},
    {"txtConducente", 881, 250}, {"txtQuestioni", 1132, 250}, {"txtNote", 1383, 250},
    {"txtCodiceDest", 1634, 7},  {"chkRicontatta", 1642, 2},  {"lblFile01", 1645, 250},
    {"lblFile02", 1896, 250},    {"lblFile03", 2147, 250},    {"lblDesc01", 2398, 250},
    {"lblDesc02", 2649, 250},    {"lblDesc03", 2900, 250},
};

// Looks a component up in this file's table. A slot is a length byte followed by its capacity in
// bytes, so the next slot starts at offset + capacity + 1: txtCognome at 0 with 50 puts txtNome at
// 51.
const Slot& SlotOf(const QString& component) { return ::SlotOf(kSlots, component); }

// Copies the bytes unconverted, so accented letters must be given as Windows-1252 escapes, such as
// \xEC for ì.
QByteArray Latin(const char* text) { return QByteArray(text); }

// Pairs what goes into a component with what must come out in the file; the two differ where the
// store trims, cuts or encodes.
struct Value {
  const char* component;
  QString typed;      // set by code into the component
  QByteArray stored;  // expected value bytes in Windows-1252
};

// Holds a value for every slot except chkRicontatta, which is a box and is set apart. The special
// cases are blanks and a tab to trim, texts over and exactly at capacity, and the euro sign, whose
// byte 0x80 tells Windows-1252 from Latin-1.
std::vector<Value> FullCard() {
  // Ten different letters six times over make 60, so a cut at 50 in the wrong place would show.
  const QString sixty = QStringLiteral("ABCDEFGHIJ").repeated(6);
  return {
      {"txtCognome", QStringLiteral("  Rossì \t"), Latin("Ross\xEC")},
      {"txtNome", sixty, sixty.left(50).toLatin1()},
      {"txtDitta", QString(50, u'D'), QByteArray(50, 'D')},
      {"txtSesso", QStringLiteral("M"), Latin("M")},
      {"txtRecapito", QStringLiteral("333 1234567"), Latin("333 1234567")},
      {"txtIndirizzoRes", QStringLiteral("Via Roma 1"), Latin("Via Roma 1")},
      {"txtProvRes", QStringLiteral("RM"), Latin("RM")},
      {"txtComuneRes", QStringLiteral("Roma"), Latin("Roma")},
      {"txtCapRes", QStringLiteral("00184"), Latin("00184")},
      {"txtDataNasc", QStringLiteral("01/02/1980"), Latin("01/02/1980")},
      {"txtComuneNasc", QStringLiteral("Forlì"), Latin("Forl\xEC")},
      {"txtProvNasc", QStringLiteral("FC"), Latin("FC")},
      {"txtTelCasa", QStringLiteral("06 1111"), Latin("06 1111")},
      {"txtTelUff", QStringLiteral("06 2222"), Latin("06 2222")},
      {"txtTelCel", QStringLiteral("347 3333"), Latin("347 3333")},
      {"txtPec", QStringLiteral("ROSSI@PEC.IT €"), Latin("ROSSI@PEC.IT \x80")},
      {"txtEmail", QStringLiteral("mario@esempio.it"), Latin("mario@esempio.it")},
      {"txtCodFisc", QStringLiteral("RSSMRA80B01H501U"), Latin("RSSMRA80B01H501U")},
      {"txtCarta", QStringLiteral("4111111111111111"), Latin("4111111111111111")},
      {"txtScadeCarta", QStringLiteral("12/2030"), Latin("12/2030")},
      {"txtPartitaIva", QStringLiteral("01234567890"), Latin("01234567890")},
      {"txtIban", QStringLiteral("IT60X0542811101000000123456"),
       Latin("IT60X0542811101000000123456")},
      {"txtTipoPat", QStringLiteral("B"), Latin("B")},
      {"txtNumPat", QStringLiteral("RM1234567X"), Latin("RM1234567X")},
      {"txtEnteRil", QStringLiteral("MCTC Roma"), Latin("MCTC Roma")},
      {"txtDataRil", QStringLiteral("03/04/2015"), Latin("03/04/2015")},
      {"txtDataSca", QStringLiteral("03/04/2025"), Latin("03/04/2025")},
      {"txtConducente", QString(250, u'C') + QStringLiteral("XYZ"), QByteArray(250, 'C')},
      {"txtQuestioni", QStringLiteral("Deposito da rendere"), Latin("Deposito da rendere")},
      {"txtNote", QStringLiteral("Cliente abituale"), Latin("Cliente abituale")},
      {"txtCodiceDest", QStringLiteral("ABC1234"), Latin("ABC1234")},
      {"lblFile01", QStringLiteral("patente.pdf"), Latin("patente.pdf")},
      {"lblFile02", QStringLiteral("carta.jpg"), Latin("carta.jpg")},
      {"lblFile03", QStringLiteral(" contratto.doc "), Latin("contratto.doc")},
      {"lblDesc01", QStringLiteral("Patente"), Latin("Patente")},
      {"lblDesc02", QStringLiteral("Carta d'identità"), Latin("Carta d'identit\xE0")},
      {"lblDesc03", QStringLiteral("Contratto è firmato"), Latin("Contratto \xE8 firmato")},
  };
}

using CustomerRecordTest = CustomerWindowTest;

TEST_F(CustomerRecordTest, SavedCardPutsEveryFieldAtItsOffset) {
  const std::vector<Value> card = FullCard();
  for (const Value& v : card) set(v.component, v.typed);
  chkRicontatta()->setChecked(true);
  click("cmdSalva");

  const QByteArray bytes = archive();
  // One save into an empty archive makes exactly one record. This must hold before the offsets
  // below mean anything.
  ASSERT_EQ(bytes.size(), kRecordSize);
  for (const Value& v : card) ExpectStored(bytes, SlotOf(v.component), v.stored);
  // The box is stored as a word: the length 2, then S and ì.
  EXPECT_EQ(bytes.mid(1642, 3), QByteArray("\x02\x53\xEC", 3));  // "Sì"
  // A text set by code is never cut in the field; only the store cuts it to the capacity.
  EXPECT_EQ(text("txtNome").size(), 60);
  // 250 letters C plus XYZ make 253 on screen, though the file holds 250.
  EXPECT_EQ(text("txtConducente").size(), 253);

  chkRicontatta()->setChecked(false);
  click("cmdSalva");
  // The second save overwrites the card it has just stored; an added record would double the size.
  EXPECT_EQ(archive().size(), kRecordSize);
  EXPECT_EQ(archive().mid(1642, 3), QByteArray("\x02\x4E\x6F", 3));  // "No"
}

TEST_F(CustomerRecordTest, EmptyFieldsAreStoredAsZeroLength) {
  fillCard("Rossi", "Mario");
  click("cmdSalva");
  const QByteArray bytes = archive();
  ASSERT_EQ(bytes.size(), kRecordSize);
  for (const Slot& s : kSlots) {
    const QString name = s.component;
    // These three are not empty: fillCard sets both names, and a box that is off is still stored
    // as a word.
    if (name == "txtCognome" || name == "txtNome" || name == "chkRicontatta") continue;
    // Covers the length byte and the whole capacity, so an empty field must leave no stray bytes
    // behind it.
    EXPECT_EQ(bytes.mid(s.offset, s.capacity + 1), QByteArray(s.capacity + 1, '\0')) << s.component;
  }
  // The length 5 and then the five letters.
  EXPECT_EQ(bytes.left(6), QByteArray("\x05Rossi"));
}

// Builds a record without the editor, so that loading is tested apart from saving. Slots that are
// not named stay zero.
QByteArray RawRecord(std::initializer_list<std::pair<const char*, QByteArray>> fields) {
  return ::RawRecord(kRecordSize, kSlots, fields);
}

TEST_F(CustomerRecordTest, LoadedCardShowsTrimmedValuesAndKeepsTheBoxOnAnUnknownFlag) {
  QByteArray first = RawRecord({{"txtCognome", " Rossi \t"},
                                {"txtNome", "Ugo"},
                                {"txtComuneNasc", "Forl\xEC"},
                                {"txtProvRes", "RM"},
                                {"lblDesc01", "Patente"}});
  // The name's length byte is at 51 and Ugo fills 52 to 54, so the leftovers start at 55. A reader
  // that ignored the length would show UgoXXXXX.
  first.replace(SlotOf("txtNome").offset + 4, 5, "XXXXX");  // leftovers after the value
  const QByteArray second =
      RawRecord({{"txtCognome", "Bianchi"}, {"chkRicontatta", "No"}, {"txtProvRes", "  "}});
  const QByteArray third = RawRecord({{"txtCognome", "Verdi"}, {"chkRicontatta", "S\xEC"}});
  // Three whole records and a tail of 100 bytes, far shorter than a record.
  ASSERT_TRUE(WriteFileBytes(archivePath(), first + second + third + QByteArray(100, 'x')));

  // Ticked before loading, because the first record has no flag and an unchanged box could not
  // otherwise be told from a cleared one.
  chkRicontatta()->setChecked(true);
  click("cmdPrimo");
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(text("txtCognome"), "Rossi");
  EXPECT_EQ(text("txtNome"), "Ugo");
  EXPECT_EQ(text("txtComuneNasc"), QStringLiteral("Forlì"));
  EXPECT_EQ(text("txtProvRes"), "RM");
  // The province is shown as text, without picking the matching entry of the list.
  EXPECT_EQ(combo("txtProvRes")->currentIndex(), -1);  // the list selection is not touched
  EXPECT_EQ(text("lblDesc01"), "Patente");
  EXPECT_TRUE(chkRicontatta()->isChecked());  // an all-zero flag leaves the box as it was

  // The second record lacks the first name and the description, so these checks also prove that
  // nothing of the previous card stays on screen. Its province is two blanks and trims to nothing.
  click("cmdAvanti");
  EXPECT_EQ(text("txtCognome"), "Bianchi");
  EXPECT_EQ(text("txtNome"), "");
  EXPECT_EQ(text("txtProvRes"), "");
  EXPECT_EQ(text("lblDesc01"), "");
  // A stored No clears the box that the first card had left ticked.
  EXPECT_FALSE(chkRicontatta()->isChecked());

  // The partial tail is not a record.
  click("cmdUltimo");
  // The last position counts whole records, so the tail neither becomes a fourth card nor raises a
  // message.
  EXPECT_EQ(position(), "3");
  EXPECT_EQ(text("txtCognome"), "Verdi");
  // The box was off after the second card, so the stored Sì is what ticks it.
  EXPECT_TRUE(chkRicontatta()->isChecked());
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// The second save writes 2 letters where 13 stood. The new length must go with them, or the rest
// of the old name would come back.
TEST_F(CustomerRecordTest, ShortValueOverALongOneReadsBackShort) {
  fillCard("Castellammare", "Mario");
  click("cmdSalva");
  set("txtCognome", "Re");
  click("cmdSalva");
  EXPECT_EQ(StoredValue(record(0), SlotOf("txtCognome")), QByteArray("Re"));
  // Leaving the card for a new one and then returning with cmdPrimo makes the editor load the name
  // from the file, instead of checking the text just set.
  click("cmdNuovo");
  click("cmdPrimo");
  EXPECT_EQ(text("txtCognome"), "Re");
}

}  // namespace
