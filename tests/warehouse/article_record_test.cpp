// The article archive as the warehouse editor writes it: byte-exact records in the record's
// own order, appends and overwrites, the reserved folder fields carried through.
#include <QFile>

#include "common/cp1252.h"
#include "warehouse_window.h"

namespace {

class ArticleRecordTest : public WarehouseWindowTest {};

// Bytes of a FixedText field in a record: the length byte, then the text.
QByteArray FieldBytes(const QByteArray& record, int offset, int capacity) {
  const int length = std::min(int(quint8(record[offset])), capacity);
  return record.mid(offset + 1, length);
}

// Each offset is the previous one plus its capacity plus one for the length byte: txtTipologia
// starts at 0 + 30 + 1 = 31 and txtMarca at 31 + 250 + 1 = 282. A changed capacity therefore moves
// every field after it.
TEST_F(ArticleRecordTest, ASavedCardLiesInTheRecordOrderAtItsOffsets) {
  const struct {
    const char* component;
    const char* typed;
    int offset;
    int capacity;
    // What the record must hold afterwards. It differs from the typed text where the save trims,
    // as with the code, or recomputes, as with the value and the price with VAT.
    const char* stored;
  } fields[] = {
      {"txtCodice", "  FLT-01 ", 0, 30, "FLT-01"},
      {"txtTipologia", "Filtri", 31, 250, "Filtri"},
      {"txtMarca", "Bosch", 282, 250, "Bosch"},
      {"txtModello", "P 3300", 533, 250, "P 3300"},
      {"txtAccessori", "Guarnizione", 784, 250, "Guarnizione"},
      {"txtDescrizione", "Filtro olio", 1035, 250, "Filtro olio"},
      {"txtFornitore", "Ricambi Srl", 1286, 250, "Ricambi Srl"},
      {"txtRecapiti", "011 555", 1537, 50, "011 555"},
      {"txtData", "03/02/2024", 1588, 50, "03/02/2024"},
      {"txtCosto", "2,50", 1639, 15, "2,50"},
      // Recomputed by the save: 2,50 x 4.
      {"txtValore", "99,00", 1655, 15, "10,00"},
      {"txtDocumento", "Fattura 12", 1671, 250, "Fattura 12"},
      {"txtOrdine", "Telefono", 1922, 250, "Telefono"},
      {"txtPrezzo", "10,00", 2173, 15, "10,00"},
      {"txtPercIva", "22,00", 2189, 5, "22,00"},
      // Recomputed by the save: 10,00 plus 22 %.
      {"txtPrezzo_con_Iva", "1,00", 2195, 15, "12,20"},
      {"txtCollocazione", "Scaffale B", 2211, 250, "Scaffale B"},
      {"txtGiacenza", "4", 2462, 15, "4"},
      {"txtSottoscorta", "2", 2478, 15, "2"},
      {"memConsumo", "10 cm", 2494, 30, "10 cm"},
      {"memAderenza", "8 cm", 2525, 30, "8 cm"},
      {"memRumore", "12 cm", 2556, 30, "12 cm"},
      {"memOnde", "2026", 2587, 30, "2026"},
      {"txtNote", "Nota", 2618, 250, "Nota"},
      {"lblFile01", "a.pdf", 2869, 250, "a.pdf"},
      {"lblFile02", "b.pdf", 3120, 250, "b.pdf"},
      {"lblFile03", "c.pdf", 3371, 250, "c.pdf"},
      {"lblDesc01", "A", 3622, 250, "A"},
      {"lblDesc02", "B", 3873, 250, "B"},
      {"lblDesc03", "C", 4124, 250, "C"},
  };
  for (const auto& f : fields) set(f.component, QString::fromUtf8(f.typed));
  click("cmdSalva");
  ASSERT_EQ(archive().size(), kArticleSize);
  const QByteArray r = record(0);
  // The record holds cp1252 bytes, so they are decoded before the comparison with the UTF-8
  // literals.
  for (const auto& f : fields)
    EXPECT_EQ(FromCp1252(FieldBytes(r, f.offset, f.capacity)), QString::fromUtf8(f.stored))
        << f.component;
  // Nothing fills the reserved folder: both are stored empty.
  EXPECT_EQ(r[4375], 0);
  // The second reserved field starts at 4375 + 251 = 4626 and ends at 4877, which is the full size
  // of a record.
  EXPECT_EQ(r[4626], 0);
  EXPECT_EQ(position(), "1");
}

// 35 characters go into the 30 of the code and 260 into the 250 of the description, so the surplus
// is dropped without stopping the save.
TEST_F(ArticleRecordTest, LongTextsAreCutToTheirFieldAndBlanksAreNotStored) {
  set("txtCodice", QString(35, u'C'));
  set("txtDescrizione", QString(260, u'd'));
  set("txtNote", "   ");
  click("cmdSalva");
  EXPECT_EQ(stored(0, "Codice"), QString(30, u'C'));
  EXPECT_EQ(stored(0, "Descrizione"), QString(250, u'd'));
  // Offset 2618 is the length byte of the notes; a text of three blanks is trimmed to nothing and
  // leaves it at zero.
  EXPECT_EQ(record(0)[2618], 0);
}

TEST_F(ArticleRecordTest, ThreeAppendsMakeThreeRecordsAndAnOverwriteKeepsTheOthers) {
  EXPECT_EQ(saveNew("A1"), "1");
  EXPECT_EQ(saveNew("A2"), "2");
  EXPECT_EQ(saveNew("A3"), "3");
  // Three records of 4877 bytes with no header or separator between them: 3 x 4877 = 14631.
  EXPECT_EQ(archive().size(), 14631);
  saveNew("A4");
  saveNew("A5");
  // Taken with five records in the archive, so that the overwrite of the second has neighbours on
  // both sides to damage.
  const QByteArray before = archive();

  click("cmdPrimo");
  click("cmdAvanti");
  ASSERT_EQ(position(), "2");
  set("txtNote", "cambiata");
  // The card was loaded from the archive, so this save replaces record 2 in place; the position
  // stays "2" and no sixth record appears.
  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  // Positions shown in the window count from 1 and record indexes from 0, so position "2" is index
  // 1 here and in stored().
  ExpectOnlyRecordReplaced(before, archive(), kArticleSize, 1);
  EXPECT_EQ(stored(1, "Note"), "cambiata");
  EXPECT_EQ(desktop.messages.last().text,
            "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
}

TEST_F(ArticleRecordTest, TheReservedFolderFieldsAreCarriedThroughLoadAndSave) {
  QByteArray article = Article({{"Codice", "K1"},
                                {"Descrizione", "Kit"},
                                {"Cartella", "C:\\Kit"},
                                {"CartellaDesc", "Foto del kit"}});
  // The record goes straight into the archive, because saving a new card leaves both folder fields
  // empty.
  addArticles({article});
  click("cmdPrimo");
  EXPECT_EQ(text("lblCartella"), "C:\\Kit");
  // Nothing was edited in between: a save that rebuilt the record from the typed fields alone
  // would lose the folder here.
  click("cmdSalva");
  EXPECT_EQ(stored(0, "Cartella"), "C:\\Kit");
  EXPECT_EQ(stored(0, "CartellaDesc"), "Foto del kit");

  // A duplicate drops the folder with the attachments.
  click("cmdDuplica");
  EXPECT_EQ(text("lblCartella"), "");
  // The copy has no position until it is saved, which is why the next save appends record 2
  // instead of overwriting record 1.
  EXPECT_EQ(position(), "");
  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(stored(1, "Codice"), "K1");
  EXPECT_EQ(stored(1, "Cartella"), "");
  // The source record must still have its folder after the copy is stored without one.
  EXPECT_EQ(stored(0, "Cartella"), "C:\\Kit");
}

// The archive has 2 x 4877 + 100 = 9854 bytes, and whole-number division by 4877 gives 2. Rounding
// up would make "Ultimo" go to a third record that has only 100 bytes.
TEST_F(ArticleRecordTest, AFileWithAPartialTailCountsItsWholeRecords) {
  addArticles({Article({{"Codice", "A"}, {"Descrizione", "a"}}),
               Article({{"Codice", "B"}, {"Descrizione", "b"}})});
  QFile file(archivePath());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(QByteArray(100, 'x'));
  file.close();
  click("cmdUltimo");
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(text("txtCodice"), "B");
}

}  // namespace
