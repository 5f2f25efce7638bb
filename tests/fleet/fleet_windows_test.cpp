// The fleet editor as a window: its designed components, and the commands that open other
// windows, each owned by the editor and given what the editor holds.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/dialogs/help.h"
#include "fleet_window.h"

namespace {

// Looks at the fleet editor from outside: first which components it has and how its command column
// is stacked, then what the command buttons open. A handler in desktop.onModal runs while a dialog
// is shown, where it can read the dialog and act in it, and desktop.modalWindows keeps the object
// names of the windows opened. Once the click returns, the tests read the editor's components, its
// messages and its archive file, which must not exist until a card has been saved.
TEST_F(FleetWindowTest, ComponentsCarryTheirDesignedNamesAndKinds) {
  EXPECT_EQ(w->windowTitle(), " Movira 4.0 - Parco Automezzi");
  for (const char* name : {"txtVeicolo", "txtAlimentazione", "txtStato"})
    EXPECT_NE(w->findChild<QComboBox*>(name), nullptr) << name;
  // The owner's fields that the customer picker fills.
  for (const char* name : {"txtConducente", "txtCodFisc", "txtRecapito", "txtTarga", "txtNote"})
    EXPECT_NE(w->findChild<QLineEdit*>(name), nullptr) << name;
  EXPECT_EQ(chkDisponibile()->text(), "Veicolo disponibile");
  // The hidden attachment labels start empty.
  for (const char* name : kAttachmentLabels) {
    EXPECT_FALSE(label(name)->isVisible()) << name;
    EXPECT_EQ(text(name), "") << name;
  }
  for (const char* name :
       {"cmdNuovo", "cmdDuplica", "cmdAllega", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa",
        "cmdPDF", "cmdDisponibili", "cmdEsporta", "cmdGuida", "cmdEsci", "cmdPrimo", "cmdIndietro",
        "cmdAvanti", "cmdUltimo", "impAutomezzo", "btnCodFisc"})
    EXPECT_TRUE(part(name) && part(name)->isVisible()) << name;
  // The command column, top to bottom.
  int top = -1;
  for (const char* name :
       {"cmdNuovo", "cmdDuplica", "cmdAllega", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa",
        "cmdPDF", "cmdDisponibili", "cmdEsporta", "cmdGuida", "cmdEsci"}) {
    // The comparison is strict, so two buttons at the same height fail; starting from -1 lets the
    // first one stand at 0.
    EXPECT_GT(part(name)->y(), top) << name;
    top = part(name)->y();
  }
}

// Blanks around the text do not count in the choice: " 00743110157 " is still eleven digits.
// "0074311015X" is as long, but its last letter sends it to the tax code check, as does an empty
// text.
TEST_F(FleetWindowTest, TaxCodeButtonOpensTheCheckThatFitsTheText) {
  const struct {
    const char* value;
    const char* window;
    const char* checkField;
  } cases[] = {
      // Eleven digits are a VAT number.
      {" 00743110157 ", "frmPartitaIva", "txtPartitaIva"},
      {"RSSMRA80A01H501U", "frmCodFisc", "txtCodFisc"},
      {"0074311015X", "frmCodFisc", "txtCodFisc"},
      {"", "frmCodFisc", "txtCodFisc"},
  };
  for (const auto& c : cases) {
    // The list grows with each window opened, so it is emptied to hold just this case's window.
    desktop.modalWindows.clear();
    QString shown;
    desktop.onModal = [&](QDialog& d) {
      EXPECT_EQ(d.parentWidget(), w);
      // If the expected field is missing, shown stays empty and the comparison after the click
      // fails; in the empty case the window name alone tells the two checks apart.
      if (auto* field = d.findChild<QLineEdit*>(c.checkField)) shown = field->text();
    };
    set("txtCodFisc", c.value);
    click("btnCodFisc");
    EXPECT_EQ(desktop.modalWindows, QStringList{c.window}) << c.value;
    EXPECT_EQ(shown, QString(c.value).trimmed()) << c.value;
    EXPECT_EQ(text("txtCodFisc"), c.value);  // the check only reports
  }
}

TEST_F(FleetWindowTest, AttachmentsStartFromTheLabelsAndComeBackIntoThem) {
  set("lblFile01", " libretto.pdf ");
  set("lblDesc01", "Libretto");
  set("lblFile03", "polizza.pdf");
  desktop.onModal = [&](QDialog& d) {
    auto& dialog = static_cast<TfrmAllegaCartella&>(d);
    EXPECT_EQ(d.parentWidget(), w);
    EXPECT_EQ(dialog.lblMemory()->text(), "flotta");
    const auto& given = dialog.attachmentSlots();
    EXPECT_EQ(given[0].file->text(), "libretto.pdf");
    EXPECT_EQ(given[0].desc->text(), "Libretto");
    EXPECT_EQ(given[2].file->text(), "polizza.pdf");
    // The slots count from zero, so given[1] belongs to lblFile02 and lblDesc02. It gets a
    // description without a file name, which must come back all the same.
    given[1].desc->setText("Fotografie");
    dialog.btnApplica->click();
  };
  click("cmdAllega");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmAllegaCartella"});
  EXPECT_EQ(text("lblDesc02"), "Fotografie");
  // The label was set with blanks around the name; applying the dialog writes back the trimmed
  // text.
  EXPECT_EQ(text("lblFile01"), "libretto.pdf");
  EXPECT_FALSE(QFile::exists(archivePath()));  // the attachments wait for the next save

  fillCard("AB123CD");
  click("cmdSalva");
  // A length byte comes before the text: 0x0A is 10, the letters of "Fotografie", which makes 11
  // bytes in all. The literal is split because F is a hex digit and would otherwise be read as
  // part of the \x0A escape.
  EXPECT_EQ(record(0).mid(3133, 11), QByteArray("\x0A"
                                                "Fotografie"));
}

TEST_F(FleetWindowTest, HelpExportAndCardCommandsReachTheirWindowsAndOutputs) {
  QString title;
  desktop.onModal = [&](QDialog& d) {
    EXPECT_EQ(d.parentWidget(), w) << d.objectName().toStdString();
    // The cast gives null for the export window, so the title comes from the help window alone.
    if (auto* help = qobject_cast<TfrmGuida*>(&d)) title = help->lblTitolo->text();
  };
  click("cmdGuida");
  click("cmdEsporta");
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmGuida", "frmExpFlotta"}));
  EXPECT_EQ(title, "Applicazione Parco Automezzi");
  // These two sizes pin the help text, so any edit that changes its length or paragraphs must
  // change them too.
  EXPECT_EQ(HelpParagraphs(HelpTopics::Flotta).size(), 8);
  EXPECT_EQ(HelpText(HelpTopics::Flotta).size(), 3421);

  fillCard("AB123CD");
  click("cmdStampa");
  click("cmdAnteprima");
  ASSERT_EQ(desktop.printed.size(), 1);
  ASSERT_EQ(desktop.previewed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{"SCHEDA AUTOMEZZO"});
  click("cmdPDF");
  EXPECT_TRUE(ReadFileBytes(folder.file("Automezzo.pdf")).startsWith("%PDF-"));
}

TEST_F(FleetWindowTest, ClosingShowsTheMainMenuAndSavesNothing) {
  fillCard("AB123CD");
  click("cmdEsci");
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
  EXPECT_FALSE(QFile::exists(archivePath()));
  // The card was filled but not saved, and closing still asks nothing.
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
