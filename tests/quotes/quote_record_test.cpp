// The bytes of a saved quote: 28 header fields, the 30 rows column by column, the VAT rate
// between the totals, the notes and the pending flag.
#include "quotes/quote_record.h"

#include <QByteArray>

#include "quote_window.h"
#include "support/archive_records.h"
#include "support/record_slots.h"

namespace {

// Written out from the design: where each single field lives.
const Slot kSlots[] = {
    {"txtNumFatt", 0, 30},          {"txtData", 31, 20},
    {"txtDitta", 52, 50},           {"txtViaDitta", 103, 50},
    {"txtCapDitta", 154, 12},       {"txtCittaDitta", 167, 50},
    {"txtProvDitta", 218, 2},       {"txtIvaDitta", 221, 30},
    {"txtCodFiscDitta", 252, 30},   {"txtLibero01", 283, 50},
    {"txtLibero02", 334, 50},       {"txtCliente", 385, 50},
    {"txtViaCliente", 436, 50},     {"txtCapCliente", 487, 12},
    {"txtCittaCliente", 500, 50},   {"txtProvCliente", 551, 2},
    {"txtIvaCliente", 554, 30},     {"txtCodFiscCliente", 585, 30},
    {"txtRiferimenti", 616, 50},    {"txtPagamento", 667, 50},
    {"txtBanca", 718, 50},          {"txtIban", 769, 50},
    {"memVeicolo", 820, 50},        {"memMarca", 871, 50},
    {"memColore", 922, 50},         {"memImmatricolazione", 973, 30},
    {"memAlimentazione", 1004, 50}, {"memTarga", 1055, 30},
    {"txtTotImponibile", 4566, 10}, {"txtPercIva", 4577, 10},
    {"txtTotImposta", 4588, 10},    {"txtTotIva", 4599, 10},
    {"txtTotEsente", 4610, 10},     {"txtTotFattura", 4621, 10},
    {"txtNote", 4632, 250},         {"chkSaldata", 4883, 2},
};

// The row columns: the first row's offset and the step from one row to the next.
const struct Column {
  // Name of the editor's component without its two-digit row number, as in "txtQuant01". Without
  // its first three letters it is the record's field name.
  const char* prefix;
  // Where row 1's length byte lies; the text starts one byte later.
  int offset;
  // The longest text in bytes, not counting the length byte, so a slot takes up one byte more than
  // this.
  int capacity;
} kColumns[] = {
    {"txtQuant", 1086, 6},   {"txtCodice", 1296, 20},    {"txtDesc", 1926, 55},
    {"txtPrezzo", 3606, 10}, {"txtPercSconto", 3936, 6}, {"txtImporto", 4146, 10},
    {"chkEs", 4476, 2},
};

// Rows count from 1 and all 30 slots of a column lie together before the next column starts. For
// "txtQuant", row 2 is at 1086 + 7 = 1093 and row 30 at 1289, whose 7 bytes end at 1296, where
// "txtCodice" begins. The slot carries the bare prefix as its name, without the row.
Slot RowSlot(const Column& c, int row) {
  return {c.prefix, c.offset + (row - 1) * (c.capacity + 1), c.capacity};
}

// In a single-byte encoding the accented letter is one byte, so the word fits the flag's capacity
// of 2; in UTF-8 it would need three.
const QByteArray kYes("S\xEC", 2);
const QByteArray kNo("No");

TEST(QuoteRecord, LayoutRepeatsTheRowColumns) {
  EXPECT_EQ(TPreventivoRecord.size(), 4886);
  // 28 header fields, 7 columns of 30 rows, the 6 totals including the VAT rate, the notes and the
  // pending flag: 28 + 210 + 6 + 2 = 246.
  EXPECT_EQ(TPreventivoRecord.fieldCount(), 246);
  for (const Column& c : kColumns) {
    const char* field = c.prefix + 3;  // without "txt" or "chk"
    for (int row : {1, 2, 17, 30}) {
      // The record counts repeats from 0 and the editor's rows from 1.
      const int index = TPreventivoRecord.indexOf(field, row - 1);
      ASSERT_GE(index, 0) << field;
      EXPECT_EQ(TPreventivoRecord.offset(index), RowSlot(c, row).offset) << field << row;
      EXPECT_EQ(TPreventivoRecord.field(index).capacity, c.capacity);
    }
    // Index 30 would be a 31st row, which does not exist.
    EXPECT_EQ(TPreventivoRecord.indexOf(field, 30), -1);
  }
  EXPECT_EQ(TPreventivoRecord.offset(TPreventivoRecord.indexOf("TotImponibile")), 4566);
}

class QuoteRecordTest : public QuoteWindowTest {};

TEST_F(QuoteRecordTest, ANewQuoteIsStoredFieldByFieldAndRowByRow) {
  click("cmdNuovo");
  int n = 0;
  for (const Slot& s : kSlots) {
    // Flags, totals and the VAT rate are skipped here and in the check below by the same test. The
    // two must agree, or the running number would no longer match the field it was written to.
    if (QString(s.component).startsWith("chk") || QString(s.component).startsWith("txtTot") ||
        QString(s.component) == "txtPercIva")
      continue;
    set(s.component, QStringLiteral(" V%1 ").arg(++n));
  }
  set("txtData", "05/03/2026");
  set("txtPercIva", "22");
  setRow(1, "2", "10,00");
  set("txtCodice01", "A-1");
  set("txtDesc01", QString(60, u'd'));  // longer than a description keeps
  // Row 2 is marked exempt, so its 5,00 bears no VAT: row 1 gives 2 x 10,00 = 20,00, 22% of that
  // is 4,40, the taxed sum is 24,40 and the quote's total 29,40.
  setRow(2, "1", "5,00");
  checkBox("chkEs02")->setChecked(true);
  checkBox("chkSaldata")->setChecked(true);
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{"La scheda corrente è stata inserita in archivio."});

  const QByteArray r = record(0);
  ASSERT_EQ(archive().size(), kQuoteRecordSize);
  n = 0;
  for (const Slot& s : kSlots) {
    const QString name = s.component;
    if (name.startsWith("chk") || name.startsWith("txtTot") || name == "txtPercIva") continue;
    ++n;
    // Values are cut to the slot: the customer's province is the 16th field filled, and its "V16"
    // is kept as "V1" in two bytes.
    ExpectStored(r, s,
                 name == "txtData" ? QByteArray("05/03/2026")
                                   : QStringLiteral("V%1").arg(n).toLatin1().left(s.capacity));
  }
  ExpectStored(r, SlotOf(kSlots, "chkSaldata"), kYes);
  ExpectStored(r, SlotOf(kSlots, "txtPercIva"), "22");
  const std::pair<const char*, const char*> totals[] = {{"txtTotImponibile", "20,00"},
                                                        {"txtTotImposta", "4,40"},
                                                        {"txtTotIva", "24,40"},
                                                        {"txtTotEsente", "5,00"},
                                                        {"txtTotFattura", "29,40"}};
  for (const auto& [name, value] : totals) ExpectStored(r, SlotOf(kSlots, name), value);

  // In the order of `kColumns`: quantity, code, description cut from 60 to 55, price, discount,
  // amount, exempt flag.
  const QByteArray rows[2][7] = {
      {"2", "A-1", QByteArray(55, 'd'), "10,00", "", "20,00", kNo},
      {"1", "", "", "5,00", "", "5,00", kYes},
  };
  for (int row = 1; row <= 30; ++row)
    for (int c = 0; c < 7; ++c) {
      SCOPED_TRACE(QStringLiteral("%1 row %2").arg(kColumns[c].prefix).arg(row).toStdString());
      // Rows never filled in are stored with empty texts, but their exempt flag is still written
      // as "No".
      const QByteArray expected = row <= 2 ? rows[row - 1][c] : (c == 6 ? kNo : QByteArray());
      ExpectStored(r, RowSlot(kColumns[c], row), expected);
    }
}

TEST_F(QuoteRecordTest, AStoredQuoteIsShownTrimmedAndADamagedFlagLeavesItsBox) {
  // With all bytes zero, every length byte is 0 and so every field starts out empty.
  QByteArray r(kQuoteRecordSize, '\0');
  // Writes the length byte and then the text over as many bytes as it has, so the record keeps its
  // size.
  auto put = [&r](const Slot& s, const QByteArray& value) {
    r[s.offset] = char(value.size());
    r.replace(s.offset + 1, value.size(), value);
  };
  put(SlotOf(kSlots, "txtCliente"), "  ROSSI MARIO ");
  put(SlotOf(kSlots, "txtNumFatt"), "12");
  put(RowSlot(kColumns[2], 30), "Ultima riga");
  put(RowSlot(kColumns[5], 30), "7,00");
  put(RowSlot(kColumns[6], 30), "Si?");
  put(RowSlot(kColumns[6], 29), kYes);
  put(SlotOf(kSlots, "txtTotFattura"), "7,00");
  AppendToArchive(archivePath(), kQuoteRecordSize, {r});
  // Ticked before loading: a flag that is neither of the two known words must leave the box as it
  // was, which an unticked box could not tell from being cleared.
  checkBox("chkEs30")->setChecked(true);
  click("cmdPrimo");
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(text("txtCliente"), "ROSSI MARIO");
  EXPECT_EQ(text("txtDesc30"), "Ultima riga");
  EXPECT_EQ(text("txtImporto30"), "7,00");
  EXPECT_EQ(text("txtTotFattura"), "7,00");
  EXPECT_TRUE(checkBox("chkEs29")->isChecked());
  EXPECT_TRUE(checkBox("chkEs30")->isChecked()) << "a damaged flag leaves the box";
  EXPECT_FALSE(checkBox("chkEs01")->isChecked());
}

}  // namespace
