// The article card "SCHEDA ARTICOLO" as the warehouse editor prints it and saves it as
// "Articolo.pdf": every row from the components as they stand, texts printed literally.
#include "rates_warehouse/article_card.h"

#include <QDir>

#include "reports/report_test_support.h"
#include "support/card_rows.h"
#include "support/files.h"
#include "warehouse_window.h"

namespace {

// Entry n - 1 is the label of card row n, so the order here is part of what the test checks.
const char* const kLabels[24] = {
    "Codice articolo:",
    "Tipologia:",
    "Marca:",
    "Modello:",
    "Descrizione:",
    "Accessori:",
    "Fornitore:",
    "Recapito preferenziale:",
    "Data acquisto:",
    "Documento acquisto:",
    "Modalità ordine merce:",
    "Giacenza:",
    "Costo:",
    "Valore (costo x giacenza):",
    "Preavviso sottoscorta:",
    "Prezzo:",
    "Aliquota IVA:",
    "Prezzo con IVA:",
    "Collocazione in magazzino:",
    "Altezza:",
    "Larghezza:",
    "Lunghezza:",
    "Scadenza:",
    "Note:",
};

class ArticleCardTest : public WarehouseWindowTest {
 protected:
  // The reference points into desktop.printed, so a further print may invalidate it; the test is
  // done with its first report before it prints again.
  const PreparedReport& printNow() {
    EXPECT_TRUE(PrintArticleCard());
    return desktop.printed.last();
  }
  FixedClock clock;
};

TEST_F(ArticleCardTest, EveryRowShowsItsLabelAndTheComponentAsItStands) {
  // Same order as kLabels. The names starting with "mem" fill rows 20 to 23: memConsumo is printed
  // as the height, memOnde as the expiry.
  const char* const components[24] = {
      "txtCodice",    "txtTipologia", "txtMarca",          "txtModello",      "txtDescrizione",
      "txtAccessori", "txtFornitore", "txtRecapiti",       "txtData",         "txtDocumento",
      "txtOrdine",    "txtGiacenza",  "txtCosto",          "txtValore",       "txtSottoscorta",
      "txtPrezzo",    "txtPercIva",   "txtPrezzo_con_Iva", "txtCollocazione", "memConsumo",
      "memAderenza",  "memRumore",    "memOnde",           "txtNote"};
  // The number exposes swapped rows, and the outer spaces show that the card trims: " valore 7 "
  // must print as "valore 7".
  for (int n = 0; n < 24; ++n) set(components[n], QStringLiteral(" valore %1 ").arg(n + 1));
  set("txtCodice", "[Codice]");
  set("txtSottoscorta", " 5 ");
  set("lblFile01", "allegato.pdf");

  const PreparedReport& report = printNow();
  EXPECT_EQ(report.lines("txtTitolo"), QStringList{"SCHEDA ARTICOLO"});
  for (int n = 1; n <= 24; ++n) {
    EXPECT_EQ(CardRow(report, n, "titCampo"), QString::fromUtf8(kLabels[n - 1])) << n;
    // Row 1 must keep its square brackets as plain text; row 15 is the trimmed minimum with words
    // added after it.
    const QString expected = n == 1    ? QStringLiteral("[Codice]")
                             : n == 15 ? QStringLiteral("5 pezzi rimasti")
                                       : QStringLiteral("valore %1").arg(n);
    EXPECT_EQ(CardRow(report, n), expected) << n;
  }
  EXPECT_EQ(report.lines("txtCalce"), QStringList{kTimestamp});
  for (const PreparedItem& item : report.pages[0].items)
    for (const QString& line : item.lines) EXPECT_FALSE(line.contains("allegato.pdf"));
  EXPECT_FALSE(QFile::exists(archivePath()));

  set("txtSottoscorta", "");
  // An empty minimum still gets the words, leading space included.
  EXPECT_EQ(CardRow(printNow(), 15), " pezzi rimasti");
}

TEST_F(ArticleCardTest, ThePdfIsWrittenAndOnlyThenReportedAsDone) {
  const QString path = folder.file("Articolo.pdf");
  set("txtCodice", "A1");
  set("txtDescrizione", "Filtro olio");
  // This one answer serves the first export, which must open nothing. The second export has no
  // further answer set and ends with the file opened.
  desktop.answers = {BoxAnswer::No};
  ASSERT_TRUE(ExportArticleCardPdf());
  const QByteArray bytes = ReadFileBytes(path);
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_FALSE(bytes.contains("/FlateDecode"));
  EXPECT_TRUE(bytes.contains("(Filtro olio)"));
  // In the PDF string à is the octal escape \340 (0xE0); the raw literal keeps that backslash as
  // it is.
  EXPECT_TRUE(bytes.contains(R"((Modalit\340 ordine merce:))"));
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].text,
            "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
            "Si vuole aprire il file?");
  EXPECT_TRUE(desktop.opened.isEmpty());

  set("txtCodice", "B2");
  ASSERT_TRUE(ExportArticleCardPdf());
  EXPECT_TRUE(ReadFileBytes(path).contains("(B2)"));
  EXPECT_FALSE(ReadFileBytes(path).contains("(A1)"));
  EXPECT_EQ(desktop.opened, QStringList{QLatin1Char('"') + path + QLatin1Char('"')});

  // A file that cannot be written is no success.
  ASSERT_TRUE(QFile::remove(path));
  // A folder with the PDF's name makes writing fail. The file has to be removed first, or mkdir
  // could not take the name.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Articolo.pdf"));
  // Drops the messages of the two good exports, so the count below covers the failed one alone.
  desktop.messages.clear();
  EXPECT_FALSE(ExportArticleCardPdf());
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_FALSE(desktop.messages[0].text.contains("successo"));
}

}  // namespace
