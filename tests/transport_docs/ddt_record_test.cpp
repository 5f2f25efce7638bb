// The bytes of a saved transport document: 29 header fields with the transport block, the 30
// rows column by column, the VAT rate between the totals, the notes and the delivered flag.
#include "transport_docs/ddt_record.h"

#include <QByteArray>

#include "ddt_window.h"
#include "support/archive_records.h"
#include "support/record_slots.h"

namespace {

// Written out from the design: where each single field lives.
const Slot kSlots[] = {
    {"txtNumFatt", 0, 30},        {"txtData", 31, 20},         {"txtDitta", 52, 50},
    {"txtViaDitta", 103, 50},     {"txtCapDitta", 154, 12},    {"txtCittaDitta", 167, 50},
    {"txtProvDitta", 218, 2},     {"txtIvaDitta", 221, 30},    {"txtCodFiscDitta", 252, 30},
    {"txtLibero01", 283, 50},     {"txtLibero02", 334, 50},    {"txtCliente", 385, 50},
    {"txtViaCliente", 436, 50},   {"txtCapCliente", 487, 12},  {"txtCittaCliente", 500, 50},
    {"txtProvCliente", 551, 2},   {"txtIvaCliente", 554, 30},  {"txtCodFiscCliente", 585, 30},
    {"txtRiferimenti", 616, 50},  {"txtPagamento", 667, 50},   {"txtBanca", 718, 50},
    {"txtIban", 769, 50},         {"memVettore", 820, 50},     {"memDestinazione", 871, 50},
    {"memCausale", 922, 50},      {"memAspetto", 973, 50},     {"memOraPartenza", 1024, 50},
    {"memOraConsegna", 1075, 50}, {"memPorto", 1126, 30},      {"txtTotImponibile", 4637, 10},
    {"txtPercIva", 4648, 10},     {"txtTotImposta", 4659, 10}, {"txtTotIva", 4670, 10},
    {"txtTotEsente", 4681, 10},   {"txtTotFattura", 4692, 10}, {"txtNote", 4703, 250},
    {"chkSaldata", 4954, 2},
};

// The row columns: the first row's offset and the capacity (the step is one more).
const struct Column {
  // The order matters: the tests below reach the exempt flag as column 6 and list the expected row
  // values in this sequence. The blocks of 30 rows lie end to end, for example 1157 + 30 x 7 =
  // 1367, where txtCodice starts, and 4547 + 30 x 3 = 4637, where txtTotImponibile starts.
  const char* prefix;
  int offset;
  int capacity;
} kColumns[] = {
    {"txtQuant", 1157, 6},   {"txtCodice", 1367, 20},    {"txtDesc", 1997, 55},
    {"txtPrezzo", 3677, 10}, {"txtPercSconto", 4007, 6}, {"txtImporto", 4217, 10},
    {"chkEs", 4547, 2},
};

// Rows count from 1. The extra byte in the step is the length byte in front of each value:
// txtQuant in row 30 lies at 1157 + 29 x 7 = 1360.
Slot RowSlot(const Column& c, int row) {
  return {c.prefix, c.offset + (row - 1) * (c.capacity + 1), c.capacity};
}

// The accented letter is the single Latin-1 byte EC, so the word fills the flag's two bytes
// exactly.
const QByteArray kYes("S\xEC", 2);
const QByteArray kNo("No");

// Picks out the fields that the save test does not fill with a numbered text: the boxes, the
// totals and the VAT rate, which need real values or come from the calculation.
bool IsComputed(const QString& name) {
  return name.startsWith("chk") || name.startsWith("txtTot") || name == "txtPercIva";
}

TEST(DdtRecord, LayoutRepeatsTheRowColumnsAndEndsWithTheFlag) {
  EXPECT_EQ(TDdtRecord.size(), 4957);
  // 37 single fields plus 7 columns of 30 rows make 247. The size follows from the last field:
  // 4954 plus a length byte and two characters is 4957.
  EXPECT_EQ(TDdtRecord.fieldCount(), 247);
  for (const Column& c : kColumns) {
    const char* field = c.prefix + 3;  // without "txt" or "chk"
    for (int row : {1, 2, 17, 30}) {
      // The layout counts repeats from 0 while the rows here count from 1, so index 30 below is
      // the first one past the end and must not be found.
      const int index = TDdtRecord.indexOf(field, row - 1);
      ASSERT_GE(index, 0) << field;
      EXPECT_EQ(TDdtRecord.offset(index), RowSlot(c, row).offset) << field << row;
      EXPECT_EQ(TDdtRecord.field(index).capacity, c.capacity);
    }
    EXPECT_EQ(TDdtRecord.indexOf(field, 30), -1);
  }
  // Row 30 of each column, as the design lists them.
  const int lastRows[] = {1360, 1976, 3621, 3996, 4210, 4536, 4634};
  // RowSlot supplies the expected offsets in the other tests, so its own arithmetic is checked
  // here against numbers written out by hand.
  for (std::size_t i = 0; i < std::size(kColumns); ++i)
    EXPECT_EQ(RowSlot(kColumns[i], 30).offset, lastRows[i]) << kColumns[i].prefix;
}

class DdtRecordTest : public DdtWindowTest {};

TEST_F(DdtRecordTest, ANewDocumentIsStoredFieldByFieldAndRowByRow) {
  click("cmdNuovo");
  int n = 0;
  for (const Slot& s : kSlots) {
    // The counter moves only for fields that are filled; the checking loop below skips the same
    // ones, so each field meets its own number again.
    if (IsComputed(s.component)) continue;
    set(s.component, QStringLiteral(" V%1 ").arg(++n));
  }
  set("txtData", "05/03/2026");
  set("txtCliente", QString(60, u'C'));  // a picker may put in more than the field keeps
  set("txtPercIva", "22");
  // Row 1 gives 20,00 taxable and row 2 gives 5,00 exempt. At 22 % the tax is 4,40, the taxed sum
  // 24,40 and the document total 29,40.
  setRow(1, "2", "10,00");
  set("txtCodice01", "A-1");
  set("txtDesc01", QString(60, u'd'));
  setRow(2, "1", "5,00");
  checkBox("chkEs02")->setChecked(true);
  checkBox("chkSaldata")->setChecked(true);
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{"La scheda corrente è stata inserita in archivio."});
  EXPECT_EQ(position(), "1");

  ASSERT_EQ(archive().size(), kDdtRecordSize);
  const QByteArray r = record(0);
  n = 0;
  for (const Slot& s : kSlots) {
    const QString name = s.component;
    if (IsComputed(name)) continue;
    ++n;
    // The surrounding blanks are gone and the text is cut to the field: txtProvCliente is the 16th
    // filled and keeps two characters, so "V16" is stored as "V1".
    QByteArray expected = QStringLiteral("V%1").arg(n).toLatin1().left(s.capacity);
    if (name == "txtData") expected = "05/03/2026";
    if (name == "txtCliente") expected = QByteArray(50, 'C');
    ExpectStored(r, s, expected);
  }
  ExpectStored(r, SlotOf(kSlots, "chkSaldata"), kYes);
  ExpectStored(r, SlotOf(kSlots, "txtPercIva"), "22");
  const std::pair<const char*, const char*> totals[] = {{"txtTotImponibile", "20,00"},
                                                        {"txtTotImposta", "4,40"},
                                                        {"txtTotIva", "24,40"},
                                                        {"txtTotEsente", "5,00"},
                                                        {"txtTotFattura", "29,40"}};
  for (const auto& [name, value] : totals) ExpectStored(r, SlotOf(kSlots, name), value);

  const QByteArray rows[2][7] = {
      {"2", "A-1", QByteArray(55, 'd'), "10,00", "", "20,00", kNo},
      {"1", "", "", "5,00", "", "5,00", kYes},
  };
  for (int row = 1; row <= 30; ++row)
    for (int c = 0; c < 7; ++c) {
      SCOPED_TRACE(QStringLiteral("%1 row %2").arg(kColumns[c].prefix).arg(row).toStdString());
      // Rows 3 to 30 were never touched: their texts are stored empty, but their exempt flag is
      // still written as "No".
      const QByteArray expected = row <= 2 ? rows[row - 1][c] : (c == 6 ? kNo : QByteArray());
      ExpectStored(r, RowSlot(kColumns[c], row), expected);
    }
}

TEST_F(DdtRecordTest, EveryFieldLoadsTrimmedWithoutRecomputingAndDamagedFlagsLeaveTheirBoxes) {
  // Every one of the 44 fields carries its own text; the amounts disagree with the rows on
  // purpose: a load shows what is stored.
  QByteArray r(kDdtRecordSize, '\0');
  // Writes a value as the record keeps it, a length byte and then the characters. The replacement
  // is as long as what it replaces, so the record keeps its size and the later offsets stay valid.
  auto put = [&r](const Slot& s, const QByteArray& value) {
    r[s.offset] = char(value.size());
    r.replace(s.offset + 1, value.size(), value);
  };
  // A text that differs from field to field, made from the component's name without its
  // three-letter prefix and cut to fit: "TotImp" for txtTotImponibile, "Pr" for the two-character
  // txtProvDitta.
  auto word = [](const Slot& s) { return QString(s.component).mid(3, std::min(6, s.capacity)); };
  for (const Slot& s : kSlots)
    if (!QString(s.component).startsWith("chk"))
      put(s, (s.capacity > 8 ? QStringLiteral("  %1 ").arg(word(s)) : word(s)).toLatin1());
  // Neither "Sì" nor "No", so the load has no state to give the box.
  put(SlotOf(kSlots, "chkSaldata"), "si");
  for (const Column& c : kColumns)
    if (QString(c.prefix) != "chkEs") put(RowSlot(c, 30), " 7 ");
  put(RowSlot(kColumns[6], 29), kYes);
  put(RowSlot(kColumns[6], 1), kNo);
  put(RowSlot(kColumns[6], 30), "Si?");
  AppendToArchive(archivePath(), kDdtRecordSize, {r});

  // The three boxes are ticked before the load to tell the cases apart: a stored "No" must clear
  // box 1, while the unreadable flags must leave box 30 and chkSaldata ticked. Box 29 is left
  // alone, so its tick can only come from the record.
  checkBox("chkEs30")->setChecked(true);
  checkBox("chkEs01")->setChecked(true);
  checkBox("chkSaldata")->setChecked(true);
  click("imgAvanti_A");
  click("cmdPrimo");
  EXPECT_EQ(position(), "1");
  for (const Slot& s : kSlots) {
    if (!QString(s.component).startsWith("chk")) {
      EXPECT_EQ(text(s.component), word(s)) << s.component;
    }
  }
  for (const Column& c : kColumns)
    if (QString(c.prefix) != "chkEs") {
      EXPECT_EQ(text(Row(c.prefix, 30)), "7") << c.prefix;
      EXPECT_EQ(text(Row(c.prefix, 2)), "") << c.prefix;
    }
  EXPECT_TRUE(checkBox("chkEs29")->isChecked());
  EXPECT_FALSE(checkBox("chkEs01")->isChecked());
  EXPECT_TRUE(checkBox("chkEs30")->isChecked()) << "a damaged flag leaves the box";
  EXPECT_TRUE(checkBox("chkSaldata")->isChecked()) << "a damaged flag leaves the box";
  EXPECT_TRUE(part("grpPage02")->isVisible()) << "the page in view stays";
}

}  // namespace
