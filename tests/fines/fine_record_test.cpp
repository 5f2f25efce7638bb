// The fine archive's record: its layout byte by byte, and the way the editor stores a card
// into it and loads it back.
#include <QFile>

#include "fine_window.h"
#include "support/archive_records.h"

namespace {

// Checks the fixed-size record in two ways: against a table of offsets written out by hand, and
// through the window, by clicking the editor's commands and reading the archive's bytes. In the
// table each field takes one length byte plus its full capacity, so a field starts at the previous
// offset plus the previous capacity plus one: NomeCont starts at 0 + 250 + 1 = 251. The window
// tests either append prepared records and load them, or fill the card and save it, then compare
// fields or bytes.
struct Offset {
  const char* field;
  int capacity;
  int offset;
};

// Every field where the archive keeps it.
const Offset kOffsets[] = {
    {"Ditta", 250, 0},          {"NomeCont", 50, 251},       {"TelCont", 50, 302},
    {"NumVerb", 50, 353},       {"DataVerb", 10, 404},       {"EnteVerb", 50, 415},
    {"CittaVerb", 50, 466},     {"Agente", 50, 517},         {"DataNot", 10, 568},
    {"Importo", 10, 579},       {"Proprietario", 250, 590},  {"Cliente", 50, 841},
    {"IndirizzoRes", 50, 892},  {"ComuneRes", 50, 943},      {"ProvRes", 2, 994},
    {"CapRes", 5, 997},         {"CodFisc", 16, 1003},       {"Recapito", 50, 1020},
    {"DataNasc", 30, 1071},     {"ComuneNasc", 50, 1102},    {"ProvNasc", 2, 1153},
    {"NumContratto", 50, 1156}, {"DataContratto", 10, 1207}, {"DataInizio", 10, 1218},
    {"OraInizio", 5, 1229},     {"DataFine", 10, 1235},      {"OraFine", 5, 1246},
    {"Veicolo", 50, 1252},      {"Marca", 50, 1303},         {"Modello", 50, 1354},
    {"Targa", 30, 1405},        {"Infrazione", 250, 1436},   {"Articolo", 50, 1687},
    {"DataInf", 10, 1738},      {"OraInf", 5, 1749},         {"Esito", 50, 1755},
    {"Luogo", 50, 1806},        {"Data", 10, 1857},          {"Firma", 50, 1868},
    {"Sospeso", 2, 1919},       {"File01", 250, 1922},       {"File02", 250, 2173},
    {"File03", 250, 2424},      {"Desc01", 250, 2675},       {"Desc02", 250, 2926},
    {"Desc03", 250, 3177},
};

TEST(FineRecord, EveryFieldLiesAtItsOffset) {
  // Must stop the test on a mismatch: the loop indexes kOffsets by the layout's own field count,
  // and a longer layout would read past the table.
  ASSERT_EQ(TMultaRecord.fieldCount(), int(std::size(kOffsets)));
  for (int i = 0; i < TMultaRecord.fieldCount(); ++i) {
    SCOPED_TRACE(kOffsets[i].field);
    EXPECT_EQ(TMultaRecord.field(i).name, kOffsets[i].field);
    EXPECT_EQ(TMultaRecord.field(i).capacity, kOffsets[i].capacity);
    EXPECT_EQ(TMultaRecord.offset(i), kOffsets[i].offset);
  }
  // The last field, Desc03, ends the record with no padding: 3177 + 1 + 250 = 3428.
  EXPECT_EQ(TMultaRecord.size(), 3428);
}

using FineRecordTest = FineWindowTest;

// The bytes of one field of a stored record: its length byte and its text.
QByteArray FieldBytes(const QByteArray& record, const char* field) {
  const int i = TMultaRecord.indexOf(field);
  // The cast keeps lengths above 127 positive; where char is signed, 250 would come out as -6.
  const int length = quint8(record[TMultaRecord.offset(i)]);
  // Stops at the end of the text, so the unused rest of the field is not compared.
  return record.mid(TMultaRecord.offset(i), 1 + length);
}

TEST_F(FineRecordTest, AStoredRecordLoadsIntoEveryComponentAndSavesBackByteForByte) {
  RecordBuffer names = NamesRecord(TMultaRecord);
  // The flag needs a real yes text; a field name stored there would be neither yes nor no.
  names.setText("Sospeso", YesNoText(true));
  AppendToArchive(archivePath(), kFineRecordSize, {names.bytes()});
  click("cmdPrimo");
  for (int i = 0; i < TMultaRecord.fieldCount(); ++i) {
    const FieldDef& f = TMultaRecord.field(i);
    if (f.name == "Sospeso") continue;
    // Short fields hold only the start of their name: ProvRes keeps two characters.
    EXPECT_EQ(text(EditorComponentOf(f.name, "Sospeso", "chkSospeso")),
              FieldName(f.name).left(f.capacity));
  }
  EXPECT_TRUE(checkBox("chkSospeso")->isChecked());
  EXPECT_EQ(position(), "1");
  desktop.messages.clear();
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{OverwriteNotice});
  // Compares the whole archive, so a save that appended a second record would fail too.
  EXPECT_EQ(archive(), names.bytes());
}

TEST_F(FineRecordTest, ASaveTrimsCutsAndStoresTheFlagAsDesigned) {
  fillRequired(QStringLiteral("  Verdi Anna  "));
  set("txtDitta", QString(300, u'D'));       // longer than any typing could make it
  set("txtProvRes", QStringLiteral("ABC"));  // set by code: the typing limit does not apply
  set("txtImporto", QStringLiteral("9999999999,00"));
  set("lblFile01", QStringLiteral(" verbale.pdf "));
  checkBox("chkSospeso")->setChecked(true);
  click("cmdSalva");
  ASSERT_EQ(archive().size(), kFineRecordSize);
  QByteArray r = record(0);
  // 300 letters are cut to the capacity of 250, which is also the length byte.
  EXPECT_EQ(FieldBytes(r, "Ditta"), char(250) + QByteArray(250, 'D'));
  // The literal is split because a hex escape swallows the hex digits after it: A and B would join
  // the \x02.
  EXPECT_EQ(FieldBytes(r, "ProvRes"), QByteArray("\x02"
                                                 "AB"));
  EXPECT_EQ(FieldBytes(r, "Cliente"), QByteArray("\x0a"
                                                 "Verdi Anna"));
  // The 13 characters typed are cut to 10, which drops the comma and the decimals.
  EXPECT_EQ(FieldBytes(r, "Importo"), QByteArray("\x0a"
                                                 "9999999999"));
  // 0x13 is 19 characters; the accented letter takes a single byte, 0xE0.
  EXPECT_EQ(FieldBytes(r, "Infrazione"), QByteArray("\x13"
                                                    "Eccesso di velocit\xe0"));
  EXPECT_EQ(FieldBytes(r, "File01"), QByteArray("\x0b"
                                                "verbale.pdf"));
  // 1919 is the offset of Sospeso: length 2, then "S" and the one-byte "ì".
  EXPECT_EQ(r.mid(1919, 3), QByteArray("\x02\x53\xec"));

  checkBox("chkSospeso")->setChecked(false);
  click("cmdSalva");
  EXPECT_EQ(archive().size(), kFineRecordSize);
  EXPECT_EQ(record(0).mid(1919, 3), QByteArray("\x02\x4e\x6f"));
}

TEST_F(FineRecordTest, AFlagThatIsNeitherYesNorNoLeavesTheBoxAsItWas) {
  QByteArray odd = RecordOf(TMultaRecord, {{"Cliente", "Primo"}, {"Sospeso", "Sì"}});
  QByteArray blank = RecordOf(TMultaRecord, {{"Cliente", "Secondo"}});
  // Written raw so that the blanks around the name reach the archive.
  StoreRawField(TMultaRecord, blank, "Cliente", "  Secondo  ");
  AppendToArchive(archivePath(), kFineRecordSize, {odd, blank});
  click("cmdPrimo");
  // The box must be ticked here, or the last check could not tell a box left alone from one that
  // was unticked.
  ASSERT_TRUE(checkBox("chkSospeso")->isChecked());
  click("cmdAvanti");
  EXPECT_EQ(text("txtCliente"), "Secondo");  // stored with blanks, shown without
  EXPECT_TRUE(checkBox("chkSospeso")->isChecked());
}

}  // namespace
