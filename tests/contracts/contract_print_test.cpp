// The contract's print dialog: the contract front and the vehicle check sheet filled from the
// contract on screen (labels, bare values, amounts, the footer, the logo), preview, a failed
// print, and the conditions handed to the shell.
#include <QFileInfo>
#include <QImage>

#include "common/picture.h"
#include "common/report.h"
#include "common/ui/firm_logo.h"
#include "contract_window.h"
#include "contracts/frm_stampa_lav.h"
#include "support/result_list_driver.h"

namespace {

// The tests put values on screen with fillContract, open the print dialog and press one button
// with pressInDialog, then read the prepared report back from the desktop by object name.
class ContractPrintTest : public ContractWindowTest {
 protected:
  // Opens the dialog from the editor's print command and presses `button` in it.
  void pressInDialog(const char* button) {
    // Set up before the click, as it must run while the click has the dialog up. Visibility is
    // read here, right after the press.
    WhileShown<TfrmStampaLav>(desktop, [&](TfrmStampaLav& d) {
      EXPECT_EQ(d.windowTitle(), " Stampa contratto N.S.C.");
      Press(d, button);
      stillOpen = d.isVisible();
    });
    click("cmdStampa");
  }
  void fillContract() {
    click("cmdNuovo");
    // Comes before the values below, since the customer set there has to replace the one it fills
    // in. The return odometer and the defects are filled too, so their absence from the front is
    // not due to empty boxes.
    fillRequired();
    set("txtCliente", "  Rossi Mario  ");
    set("txtComuneRes", "Città di Castello");
    set("txtImporto", "12,50");
    set("txtTotale", "37,50");
    set("txtKmParte", "15200");
    set("txtDifetti", "Graffio sul paraurti");
    set("txtKmRientro", "15600");
    set("txtPagamento", "Contanti");
    set("txtNote", "Consegna a domicilio");
    set("txtForo", "Roma");
  }
  QString printed(const char* object) const {
    return report().lines(QString::fromUtf8(object)).join('\n');
  }
  const PreparedReport& report() const {
    // The latest print wins, and previews count only while nothing has been printed. One of the
    // two lists must already hold a report, since back() needs a non-empty list.
    return desktop.printed.isEmpty() ? desktop.previewed.back() : desktop.printed.back();
  }
  // Needs an imgLogo in the report: value(0) of an empty list is a null pointer.
  QImage printedLogo() const { return OnWhite(report().items("imgLogo").value(0)->picture); }

  // Starts true, so an expected close is seen only if the callback ran and found the dialog
  // hidden.
  bool stillOpen = true;
};

TEST_F(ContractPrintTest, TheFrontCarriesLabelsAndTrimmedValuesAsTheyStandOnScreen) {
  fillContract();
  pressInDialog("btnStampa");
  EXPECT_FALSE(stillOpen);
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(report().name, "Contratto NSC");
  // A labelled value follows its label after two blanks, while payment, notes and court are
  // printed bare. The footer holds a full date and time, so the row depends on the test's clock
  // standing still.
  const std::pair<const char*, const char*> expected[] = {
      {"txtNumContratto", "Contratto autonoleggio senza conducente n. 13"},
      {"txtData", "Data stipula:  05/03/2024"},
      {"txtLuogo", "Luogo:  Roma"},
      {"txtDitta", "Movira Noleggi"},
      {"txtCliente", "Cognome e nome:  Rossi Mario"},
      {"txtComuneRes", "Città:  Città di Castello"},
      {"txtImporto", "Imp. unitario:  € 12,50"},
      {"txtTotale", "Imp. totale:  € 37,50"},
      {"txtCauzione", "Cauzione:  € 0,00"},
      {"txtKmParte", "Km partenza:  15200"},
      {"txtSesso", "Sesso:  "},  // an empty value leaves the label alone
      {"txtConducente", "Conducente supplementare:  "},
      {"txtPagamento", "Contanti"},
      {"txtNote", "Consegna a domicilio"},
      {"txtForo", "Roma"},
      {"txtPrivacy", ""},
      {"txtCalce", "Stampa eseguita in data 05/03/2024 alle ore 09:07:30"},
  };
  // The name text is the table's second column here and hides the fixture's text().
  for (const auto& [object, text] : expected) EXPECT_EQ(printed(object), text) << object;
  // The front never shows the return odometer or the defects.
  EXPECT_TRUE(report().items("txtKmRientro").isEmpty());
  EXPECT_TRUE(report().items("txtDifetti").isEmpty());
  EXPECT_EQ(QFileInfo(archivePath()).size(), 0);  // nothing saved
}

TEST_F(ContractPrintTest, TheCheckSheetShowsTheOdometersAndDefectsAndNoMoney) {
  fillContract();
  pressInDialog("btnSchedaVerifica");
  EXPECT_FALSE(stillOpen);
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(report().name, "Verifica Stato Veicolo");
  EXPECT_EQ(printed("txtNumContratto"), "Rif. Contratto n. 13");
  EXPECT_EQ(printed("txtKmParte"), "15200");
  EXPECT_EQ(printed("txtKmRientro"), "15600");
  EXPECT_EQ(printed("txtDifetti"), "Graffio sul paraurti");
  EXPECT_EQ(printed("txtCliente"), "Cognome e nome:  Rossi Mario");
  // An empty items() means that the object is not on the sheet at all, not that it is blank.
  // Amounts, payment, court and notes were filled in by fillContract, so they are left out despite
  // having values.
  for (const char* hidden : {"txtImporto", "txtTotale", "txtCauzione", "txtTariffa", "txtPagamento",
                             "txtAssicurazioni", "txtForo", "txtPrivacy", "txtNote", "txtImpianti"})
    EXPECT_TRUE(report().items(QString::fromUtf8(hidden)).isEmpty()) << hidden;
}

TEST_F(ContractPrintTest, ALongValueIsCutAtItsBoxAndNeverWrapped) {
  fillContract();
  set("txtMarca", QString(50, 'W'));
  pressInDialog("btnAnteprima");
  EXPECT_FALSE(stillOpen);
  ASSERT_EQ(desktop.previewed.size(), 1);
  const PreparedItem* brand = report().items("txtMarca").value(0);
  ASSERT_TRUE(brand);
  // One line, cut where the box ends.
  ASSERT_EQ(brand->lines.size(), 1);
  EXPECT_TRUE(brand->lines[0].startsWith("Marca:  WWWW"));
  // "Marca:  " is 8 characters and the value 50, so anything under 58 shows that some were cut.
  EXPECT_LT(brand->lines[0].size(), 58);
  EXPECT_TRUE(brand->clip);
  const PreparedItem* plate = report().items("txtTarga").value(0);
  EXPECT_GE(plate->rect.left(), brand->rect.right());  // the next box starts where it ends
}

TEST_F(ContractPrintTest, TheLogoIsTheFirmsOrTheBuiltInOne) {
  fillContract();
  const QImage builtIn = OnWhite(DefaultFirmLogo());
  // Two null images compare equal, so without this check the comparisons with the built-in logo
  // could pass with no logo at all.
  ASSERT_FALSE(builtIn.isNull());
  pressInDialog("btnStampa");
  EXPECT_EQ(printedLogo(), builtIn);  // no Logo.bmp

  QImage firm(40, 20, QImage::Format_RGB32);
  firm.fill(Qt::red);
  ASSERT_TRUE(firm.save(folder.file("Logo.bmp"), "BMP"));
  // The file saved a moment ago counts for this print, so the logo cannot be kept from the print
  // before.
  pressInDialog("btnSchedaVerifica");
  EXPECT_EQ(printedLogo(), firm);

  // Begins like a bitmap but holds no picture: the built-in logo comes back and the user gets no
  // message.
  ASSERT_TRUE(WriteFileBytes(folder.file("Logo.bmp"), "BM non un'immagine"));
  pressInDialog("btnStampa");
  EXPECT_EQ(printedLogo(), builtIn);
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ContractPrintTest, AFailedPrintIsReportedAndTheDialogStays) {
  fillContract();
  desktop.printFailure = QStringLiteral("nessuna stampante");
  pressInDialog("btnStampa");
  // Unlike a print that succeeds, a failed one leaves the dialog up, and its cause is quoted in
  // the error box.
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_TRUE(desktop.messages[0].text.contains("nessuna stampante"));
}

TEST_F(ContractPrintTest, TheConditionsGoToTheShellAndTheDialogStaysOpen) {
  pressInDialog("btnCondizioni");
  EXPECT_TRUE(stillOpen);
  // The path is handed over in double quotes, which keep a folder name with blanks in one piece.
  EXPECT_EQ(desktop.opened,
            QStringList{"\"" + folder.file("Condizioni_Contrattuali_NSC.pdf") + "\""});
  EXPECT_TRUE(desktop.printed.isEmpty());
  pressInDialog("btnAnnulla");
  EXPECT_FALSE(stillOpen);
}

}  // namespace
