// The rate card "SCHEDA TARIFFA NOLEGGIO VEICOLO": its 24 rows from the editor's components as
// they stand, the seats beside the class, bracketed texts printed as typed.
#include "rates_warehouse/rate_card.h"

#include "rate_window.h"
#include "reports/report_test_support.h"
#include "support/card_rows.h"

namespace {

// Row labels in printing order. CardRow counts rows from 1, so row n is compared with kLabels[n -
// 1]. The seats have no label of their own, because they share row 8 with the vehicle class. The
// text is UTF-8 and is decoded with fromUtf8 before comparing.
const char* const kLabels[24] = {
    "Tariffa:",
    "Descrizione:",
    "Codice:",
    "Importo unitario:",
    "Criterio conteggio:",
    "Calcolo eccedenza:",
    "Tipo veicolo:",
    "Classe veicolo:",
    "Alimentazione:",
    "Modalità di ritiro:",
    "Modalità di riconsegna:",
    "Listino di appartenenza:",
    "Prezzo in listino:",
    "Descrizione in listino:",
    "Modalità di pagamento:",
    "Banca d'appoggio:",
    "Cauzione:",
    "IBAN:",
    "Intestatario C/C:",
    "Note:",
    "Patente:",
    "Documenti richiesti:",
    "Assicurazioni:",
    "Altri requisiti:",
};

class RateCardTest : public RateWindowTest {
 protected:
  // Returns the newest report. The reference points into desktop.printed, so a later print may
  // invalidate it; copy whatever has to outlive the next call.
  const PreparedReport& printNow() {
    EXPECT_TRUE(PrintRateCard());
    return desktop.printed.last();
  }
  // Holds the time still, so the footer line txtCalce can be compared with the constant
  // kTimestamp.
  FixedClock clock;
};

TEST_F(RateCardTest, ABlankCardPrintsEveryLabelWithZeroAmountsAndTheSeatsText) {
  click("cmdStampa");
  ASSERT_EQ(desktop.printed.size(), 1);
  const PreparedReport& report = desktop.printed[0];
  ASSERT_EQ(report.pages.size(), 1);
  EXPECT_EQ(report.pages[0].size, QSizeF(210, 297));
  EXPECT_EQ(report.lines("txtTitolo"), QStringList{"SCHEDA TARIFFA NOLEGGIO VEICOLO"});
  for (int n = 1; n <= 24; ++n) {
    EXPECT_EQ(CardRow(report, n, "titCampo"), QString::fromUtf8(kLabels[n - 1])) << n;
    // Rows 4 and 13 are the two amounts, which read 0,00 on a blank card. Row 8 joins class and
    // seats, so with both empty only the joining text is left.
    const QString expected = n == 4 || n == 13 ? QStringLiteral("0,00")
                             : n == 8          ? QStringLiteral("  -  Posti: ")
                                               : QString();
    EXPECT_EQ(CardRow(report, n), expected) << n;
  }
  EXPECT_EQ(report.lines("txtCalce"), QStringList{kTimestamp});
  EXPECT_TRUE(desktop.previewed.isEmpty());
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(RateCardTest, EveryRowShowsItsTrimmedComponentAndBracketsStayAsTyped) {
  // The spaces around Giornaliera, Economica and 5 are there to be trimmed. The 26 components give
  // 24 rows: txtPosti is joined to the class row, and the attachment label lblFile01 must not be
  // printed at all.
  const std::pair<const char*, const char*> card[] = {
      {"txtTariffa", " Giornaliera "},
      {"txtDescrizione", "Noleggio auto"},
      {"txtCodice", "T01"},
      {"txtImporto", "45,00"},
      {"txtConteggio", "24 ore"},
      {"txtEccedenza", "10 euro l'ora"},
      {"txtVeicolo", "Autovettura"},
      {"txtClasse", "Economica "},
      {"txtAlimentazione", "GPL"},
      {"txtPosti", " 5"},
      {"txtRitiro", "In sede"},
      {"txtRiconsegna", "In sede, pieno"},
      {"txtListino", "Estate"},
      {"txtPrezzoList", "40,00"},
      {"txtDescList", "Auto piccola"},
      {"txtPagamento", "Bonifico"},
      {"txtBanca", "Banca & Co."},
      {"txtCauzione", "200 euro"},
      {"txtIban", "IT60X0542811101000000123456"},
      {"txtIntestatario", "Movira srl"},
      {"txtNote", "[2+3] e [DATE]"},
      {"txtPatente", "B"},
      {"txtDocumenti", "Carta d'identità"},
      {"txtAssicurazioni", "RCA"},
      {"txtRequisiti", "<21 anni> no"},
      {"lblFile01", "listino.pdf"},
  };
  for (const auto& [component, value] : card) set(component, QString::fromUtf8(value));
  // Row 8 comes from "Economica " and " 5": both parts are trimmed first and then joined by "  -
  // Posti: ", which gives "Economica  -  Posti: 5".
  const char* const values[24] = {"Giornaliera", "Noleggio auto", "T01", "45,00", "24 ore",
                                  "10 euro l'ora", "Autovettura", "Economica  -  Posti: 5", "GPL",
                                  "In sede", "In sede, pieno", "Estate", "40,00", "Auto piccola",
                                  "Bonifico", "Banca & Co.", "200 euro",
                                  "IT60X0542811101000000123456", "Movira srl",
                                  // Printed as typed: no expression is ever evaluated.
                                  "[2+3] e [DATE]", "B", "Carta d'identità", "RCA", "<21 anni> no"};
  const PreparedReport& report = printNow();
  for (int n = 1; n <= 24; ++n)
    EXPECT_EQ(CardRow(report, n), QString::fromUtf8(values[n - 1])) << n;
  for (const PreparedItem& item : report.pages[0].items)
    for (const QString& line : item.lines) EXPECT_FALSE(line.contains("listino.pdf"));

  // Printing again gives the same card; the window is not changed by printing.
  const QList<PreparedItem> first = report.pages[0].items;
  // The items were copied into first because this second print may invalidate report.
  const PreparedReport& again = printNow();
  ASSERT_EQ(again.pages[0].items.size(), first.size());
  for (qsizetype i = 0; i < first.size(); ++i)
    EXPECT_EQ(again.pages[0].items[i].lines, first[i].lines) << first[i].name.toStdString();
  // Trimming applies to the printed text only; the component keeps its spaces.
  EXPECT_EQ(text("txtTariffa"), " Giornaliera ");
}

TEST_F(RateCardTest, TheFocusedAmountIsNormalisedBeforeItIsPrinted) {
  focusEmpty("txtImporto");
  // No Enter follows, so the field still has the focus when the card is printed, and printing
  // itself must round the amount: 3,14159 becomes 3,1416.
  type("3,14159");
  const PreparedReport& report = printNow();
  EXPECT_EQ(CardRow(report, 4), "3,1416");
}

TEST_F(RateCardTest, AFailingPrinterIsReportedAndTheCardStays) {
  // Makes the fake desktop refuse the print job; the same text must turn up in the error box.
  desktop.printFailure = QStringLiteral("stampante non pronta");
  set("txtCodice", "T01");
  EXPECT_FALSE(PrintRateCard());
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_TRUE(desktop.messages[0].text.contains("stampante non pronta"));
  EXPECT_EQ(text("txtCodice"), "T01");
}

}  // namespace
