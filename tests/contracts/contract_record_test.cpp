// The contract record on disk: every field at its offset with its capacity, record n at
// (n - 1) x 5080, the to-be-paid flag, and a stored contract read back into every component.
#include "common/cp1252.h"
#include "contract_window.h"

namespace {

// One row of the expected layout. A field takes capacity + 1 bytes: a length byte at its offset,
// then the characters. Each offset is therefore the previous one plus that field's capacity plus
// 1: Ditta gives 0 + 250 + 1 = 251 for NumContratto, and the last field ends at 4829 + 250 + 1 =
// 5080. Changing one capacity moves every field after it.
struct Slot {
  const char* field;
  int capacity;
  int offset;
};

// The layout of a contract record, field by field.
const Slot kSlots[] = {
    {"Ditta", 250, 0},           {"NumContratto", 30, 251}, {"Data", 10, 282},
    {"Luogo", 30, 293},          {"Cliente", 50, 324},      {"Sesso", 1, 375},
    {"IndirizzoRes", 50, 377},   {"ComuneRes", 50, 428},    {"ProvRes", 2, 479},
    {"CapRes", 5, 482},          {"CodFisc", 16, 488},      {"Recapito", 50, 505},
    {"DataNasc", 30, 556},       {"ComuneNasc", 50, 587},   {"ProvNasc", 2, 638},
    {"TipoPat", 30, 641},        {"NumPat", 50, 672},       {"EnteRil", 50, 723},
    {"DataRil", 30, 774},        {"DataSca", 30, 805},      {"Conducente", 250, 836},
    {"Veicolo", 50, 1087},       {"Marca", 50, 1138},       {"Colore", 50, 1189},
    {"Alimentazione", 50, 1240}, {"Targa", 30, 1291},       {"Posti", 30, 1322},
    {"Impianti", 250, 1353},     {"Tariffa", 50, 1604},     {"Conteggio", 250, 1655},
    {"Eccedenza", 250, 1906},    {"Importo", 10, 2157},     {"Totale", 10, 2168},
    {"DataInizio", 10, 2179},    {"OraInizio", 5, 2190},    {"SedeRit", 50, 2196},
    {"DataFine", 10, 2247},      {"OraFine", 5, 2258},      {"SedeRic", 50, 2264},
    {"TotGiorni", 5, 2315},      {"Livello", 20, 2321},     {"KmParte", 20, 2342},
    {"KmRientro", 20, 2363},     {"Cauzione", 10, 2384},    {"Difetti", 250, 2395},
    {"Pagamento", 250, 2646},    {"Foro", 50, 2897},        {"Assicurazioni", 250, 2948},
    {"Privacy", 120, 3199},      {"Note", 250, 3320},       {"DaSaldare", 2, 3571},
    {"File01", 250, 3574},       {"File02", 250, 3825},     {"File03", 250, 4076},
    {"Desc01", 250, 4327},       {"Desc02", 250, 4578},     {"Desc03", 250, 4829},
};

// Names the flag as the one field shown by a check box; the tests set and read the others as text.
QString ComponentOf(const Slot& s) {
  return EditorComponentOf(s.field, "DaSaldare", "chkDaSaldare");
}

// Each field's own name, cut to its capacity ("Sesso" fits in one letter: "S").
QString ValueOf(const Slot& s) { return QString::fromUtf8(s.field).left(s.capacity); }

class ContractRecordTest : public ContractWindowTest {
 protected:
  // Every component holds its field's name; the check box is ticked.
  void fillEveryField() {
    for (const Slot& s : kSlots) {
      // A check box is not filled with text, so the flag is ticked after the loop.
      if (QString::fromUtf8(s.field) == "DaSaldare") continue;
      set(ComponentOf(s), ValueOf(s));
    }
    checkBox("chkDaSaldare")->setChecked(true);
  }
};

TEST_F(ContractRecordTest, LayoutHasFiftySevenFieldsAndFiveThousandEightyBytes) {
  // An assert, because the loop indexes kSlots by the record's own count and would run past the
  // table if the record had more fields.
  ASSERT_EQ(TContrattoRecord.fieldCount(), int(std::size(kSlots)));
  for (int i = 0; i < TContrattoRecord.fieldCount(); ++i) {
    EXPECT_EQ(TContrattoRecord.field(i).name, kSlots[i].field);
    EXPECT_EQ(TContrattoRecord.field(i).capacity, kSlots[i].capacity) << kSlots[i].field;
    EXPECT_EQ(TContrattoRecord.offset(i), kSlots[i].offset) << kSlots[i].field;
  }
  EXPECT_EQ(TContrattoRecord.size(), 5080);
}

TEST_F(ContractRecordTest, SaveWritesEveryComponentIntoItsFieldAndNextContractFollowsIt) {
  click("cmdNuovo");
  fillEveryField();
  set("txtData", "05/03/2024");  // the save needs a real date
  click("cmdSalva");
  ASSERT_EQ(archive().size(), kContractSize);
  const QByteArray r = record(0);
  for (const Slot& s : kSlots) {
    // The file holds one byte per character in CP1252, so the lengths compared below are those
    // after the conversion.
    QByteArray expected = ToCp1252(ValueOf(s));
    if (QString::fromUtf8(s.field) == "Data") expected = "05/03/2024";
    // "ì" is the single byte 0xEC in CP1252, which lets "Sì" fit a field of 2.
    if (QString::fromUtf8(s.field) == "DaSaldare") expected = "S\xEC";
    // Read as unsigned, so that a length above 127 would not turn negative. For Marca the byte is
    // 5, followed by five letters and 45 zeroes.
    EXPECT_EQ(quint8(r[s.offset]), quint8(expected.size())) << s.field;
    EXPECT_EQ(r.mid(s.offset + 1, expected.size()), expected) << s.field;
    // The rest of the field is zeroes.
    EXPECT_EQ(r.mid(s.offset + 1 + expected.size(), s.capacity - expected.size()),
              QByteArray(s.capacity - expected.size(), '\0'))
        << s.field;
  }

  // The second contract starts right after the first; the box left clear stores "No".
  click("cmdNuovo");
  fillRequired(QStringLiteral("Bianchi Anna"));
  click("cmdSalva");
  ASSERT_EQ(archive().size(), 2 * kContractSize);
  // The offset is 5080 + 324, and 0x0C = 12 is the length of "Bianchi Anna". The literal is split
  // because "B" would extend the hex escape.
  EXPECT_EQ(archive().mid(kContractSize + 324, 13), QByteArray("\x0C"
                                                               "Bianchi Anna"));
  EXPECT_EQ(archive().mid(kContractSize + 3571, 3), QByteArray("\x02No"));
  EXPECT_EQ(position(), "2");
}

TEST_F(ContractRecordTest, StoredContractComesBackIntoEveryComponent) {
  // Loading takes the text as it is: the date field holds the word "Data" here and must come back
  // unchanged.
  RecordBuffer stored = NamesRecord(TContrattoRecord);
  stored.setText("DaSaldare", QStringLiteral("Sì"));
  appendContracts({stored.bytes()});
  click("cmdPrimo");
  for (const Slot& s : kSlots) {
    if (QString::fromUtf8(s.field) == "DaSaldare") continue;
    EXPECT_EQ(text(ComponentOf(s)), ValueOf(s)) << s.field;
  }
  EXPECT_TRUE(checkBox("chkDaSaldare")->isChecked());
  EXPECT_EQ(position(), "1");
}

TEST_F(ContractRecordTest, FlagOtherThanSiOrNoLeavesTheBoxAsItWas) {
  appendContracts({Contract({{"Cliente", "Uno"}, {"DaSaldare", "Sì"}}),
                   Contract({{"Cliente", "Due"}, {"DaSaldare", "forse"}}),
                   Contract({{"Cliente", "Tre"}, {"DaSaldare", "No"}})});
  click("cmdPrimo");
  EXPECT_TRUE(checkBox("chkDaSaldare")->isChecked());
  click("cmdAvanti");
  // Proves the move to the second contract, so the tick checked next is the one left by the first.
  EXPECT_EQ(text("txtCliente"), "Due");
  EXPECT_TRUE(checkBox("chkDaSaldare")->isChecked());
  click("cmdAvanti");
  EXPECT_FALSE(checkBox("chkDaSaldare")->isChecked());
}

TEST_F(ContractRecordTest, LongValuesAreCutToTheirFieldWhenSaved) {
  click("cmdNuovo");
  fillRequired();
  set("txtTotGiorni", "1234567");       // a long day count
  set("txtImporto", "99999999999,00");  // written by a picker
  set("txtMarca", QString(60, QLatin1Char('M')));
  click("cmdSalva");
  const QByteArray r = record(0);
  // A cut keeps the front of the value and sets the length byte to the capacity: 5 for the days,
  // 10 for the amount, which loses its last digit and the decimals, and 50 for the make. The split
  // literals keep the digits out of the hex escape.
  EXPECT_EQ(r.mid(2315, 6), QByteArray("\x05"
                                       "12345"));
  EXPECT_EQ(r.mid(2157, 11), QByteArray("\x0A"
                                        "9999999999"));
  EXPECT_EQ(r.mid(1138, 51), QByteArray(1, char(50)) + QByteArray(50, 'M'));
}

}  // namespace
