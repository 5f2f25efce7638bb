// The fine editor: navigation, the required fields, append and overwrite, the header kept in
// "Movira.ini", the blank card, the code check and the windows its commands open.
#include <QDir>
#include <QFile>

#include "common/cp1252.h"
#include "common/ini_file.h"
#include "common/ui/remembered_fields.h"
#include "common/whole_file.h"
#include "fine_window.h"
#include "support/archive_records.h"

namespace {

// Drives the fine editor by its commands and checks the card, the archive file, the settings file
// and the messages shown. The position label ties the card to the archive: a card without a number
// is appended when saved, and one with a number overwrites that record. Messages pile up on the
// fake desktop, so tests clear them before the step they examine. The header fields take another
// path: they go to the settings file when the window closes and are read back when it is shown.
const QString kAppendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio.");

class FineEditorTest : public FineWindowTest {
 protected:
  // The write fault is global and outlives the fixture. Lifting it here as well covers a test that
  // ends early, since TearDown runs even after a failed ASSERT.
  void TearDown() override {
    FineWindowTest::TearDown();
    SetWholeFileFaultForTests(-1, 0);
  }
  // Leaves Rossi, Bianchi and Verdi at positions 1, 2 and 3, and drops the notices of the three
  // saves so that tests start with no messages.
  void threeFines() {
    for (const char* customer : {"Rossi", "Bianchi", "Verdi"}) saveNew(customer);
    desktop.messages.clear();
  }
  void reopen() {
    w->close();
    // Closing the editor brings the main menu back. It is hidden by hand so that the editor is
    // again the only window visible.
    window("frmAvvio")->hide();
    w->show();
  }
  // The settings file is stored in code page 1252, so it is decoded before being compared with
  // text.
  QString ini() const { return FromCp1252(ReadFileBytes(folder.file("Movira.ini"))); }
};

TEST_F(FineEditorTest, AnEmptyOrMissingArchiveIsCreatedAndReportedByEveryArrow) {
  EXPECT_FALSE(QFile::exists(archivePath()));  // showing the window does not create it
  for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(command);
    // Removed on each pass, because the arrow tried before has just created the file.
    QFile::remove(archivePath());
    desktop.messages.clear();
    click(command);
    EXPECT_TRUE(QFile::exists(archivePath()));
    EXPECT_EQ(archive(), QByteArray());
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Info);
    EXPECT_EQ(desktop.messages[0].text, EmptyArchiveNotice);
    EXPECT_EQ(position(), "");
  }
  // A card still numbered from an archive emptied meanwhile: "next" drops the number, the
  // other arrows leave it; each says the archive is empty.
  for (const auto& [command, after] : {std::pair{"cmdAvanti", ""}, std::pair{"cmdIndietro", "2"},
                                       std::pair{"cmdPrimo", "2"}, std::pair{"cmdUltimo", "2"}}) {
    SCOPED_TRACE(command);
    set("lblPosizione", "2");
    desktop.messages.clear();
    click(command);
    EXPECT_EQ(messageTexts(), QStringList{EmptyArchiveNotice});
    EXPECT_EQ(position(), after);
  }
}

TEST_F(FineEditorTest, ArrowsMoveWithinTheArchiveAndStopSilentlyAtTheEnds) {
  threeFines();
  struct Step {
    const char* from;
    const char* command;
    const char* to;
  };
  // An empty "from" is a blank card: next, previous and first all lead to 1, last leads to 3. At
  // either end the position stays: 1 back is 1, 3 forward is 3.
  const Step steps[] = {
      {"", "cmdAvanti", "1"},    {"", "cmdIndietro", "1"},  {"", "cmdPrimo", "1"},
      {"", "cmdUltimo", "3"},    {"1", "cmdAvanti", "2"},   {"3", "cmdIndietro", "2"},
      {"2", "cmdIndietro", "1"}, {"1", "cmdIndietro", "1"}, {"3", "cmdAvanti", "3"},
  };
  const char* customers[] = {"Rossi", "Bianchi", "Verdi"};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.from) + " " + s.command);
    click("cmdNuovo");
    // The label and the customer are set by hand to match the record at that position, counted
    // from 1. At an end, where the arrow does not move, the card must still show that customer.
    if (*s.from) {
      set("lblPosizione", s.from);
      set("txtCliente", customers[QString(s.from).toInt() - 1]);
    }
    desktop.messages.clear();
    click(s.command);
    EXPECT_EQ(position(), s.to);
    EXPECT_EQ(text("txtCliente"), customers[QString(s.to).toInt() - 1]);
    EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  }
  // Moving about writes nothing: the archive still has its three records.
  EXPECT_EQ(archive().size(), 3 * kFineRecordSize);
}

TEST_F(FineEditorTest, TheSevenRequiredFieldsAreCheckedInOrderBeforeTheArchive) {
  const struct {
    const char* field;
    const char* message;
  } required[] = {
      {"txtDitta",
       "Attenzione: per salvare la scheda è necessario indicare il nome della Ditta "
       "di autonoleggio."},
      {"txtNumVerb",
       "Attenzione: per salvare la scheda è necessario indicare il numero di "
       "verbale."},
      {"txtDataVerb",
       "Attenzione: per salvare la scheda è necessario indicare il numero la data "
       "del verbale."},
      {"txtEnteVerb",
       "Attenzione: per salvare la scheda è necessario indicare l'Ente che ha "
       "emesso il verbale."},
      {"txtCittaVerb",
       "Attenzione: per salvare la scheda è necessario indicare la città "
       "dell'Ente che ha emesso il verbale."},
      {"txtCliente",
       "Attenzione: per salvare la scheda è necessario indicare il nome del "
       "Cliente."},
      {"txtInfrazione",
       "Attenzione: per salvare la scheda è necessario indicare l'infrazione "
       "commessa dal Cliente."},
  };
  // Each field left blank (blanks only count as empty) while the later ones are blank too:
  // the first one in the order is the one reported.
  for (std::size_t i = 0; i < std::size(required); ++i) {
    SCOPED_TRACE(required[i].field);
    fillRequired();
    // With i = 2 the first two fields are filled while the date and the four fields after it are
    // blank, so the date's message must appear, and no other.
    for (std::size_t k = i; k < std::size(required); ++k) set(required[k].field, "   ");
    // The focus is put on a field that is not required, so finding it on the faulty one proves
    // that the save moved it.
    edit("txtEsito")->setFocus();
    desktop.messages.clear();
    click("cmdSalva");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
    EXPECT_EQ(desktop.messages[0].text, QString::fromUtf8(required[i].message));
    EXPECT_EQ(focusedName(), required[i].field);
    // Saving would create the archive, so its absence shows that the fields are checked first.
    EXPECT_FALSE(QFile::exists(archivePath()));
  }
}

TEST_F(FineEditorTest, ANewCardIsAppendedOnceAndThenOverwritten) {
  fillRequired();
  edit("txtEsito")->setFocus();
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  set("txtEsito", "Accolto");
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(archive().size(), kFineRecordSize);
  // The outcome starts at byte 1755, stored as a length byte of 7 followed by its characters. The
  // literal is split because the "A" and "cc" of "Accolto" are hex digits and would be taken into
  // the \x07 escape.
  EXPECT_EQ(record(0).mid(1755, 8), QByteArray("\x07"
                                               "Accolto"));
  EXPECT_EQ(messageTexts(), (QStringList{kAppendNotice, OverwriteNotice}));
  for (const RecordedMessage& m : desktop.messages) EXPECT_EQ(m.kind, BoxKind::Info);
  EXPECT_EQ(focusedName(), "txtEsito");  // the focus stays where it was
  // A new card after the overwrite gets the next number, 2, so the second save did not add a
  // record.
  EXPECT_EQ(saveNew("Bianchi"), "2");
  EXPECT_EQ(archive().size(), 2 * kFineRecordSize);
}

TEST_F(FineEditorTest, ABlankCardKeepsTheHeaderAndPresetsTheAmountAndTheDate) {
  threeFines();
  click("cmdPrimo");
  set("txtNomeCont", "Carla");
  set("txtLuogo", "Parma");
  set("txtFirma", "Il titolare");
  set("txtTelCont", "0521 000");
  set("txtImporto", "41,00");
  set("lblFile02", "verbale.pdf");
  // The box and the two combos are moved away from their blank state first; otherwise the checks
  // after cmdNuovo would pass without anything being cleared.
  checkBox("chkSospeso")->setChecked(true);
  combo("txtVeicolo")->setCurrentIndex(2);
  combo("txtProvRes")->setCurrentIndex(3);
  click("cmdNuovo");
  EXPECT_EQ(text("txtDitta"), "Autonoleggi Sole");
  EXPECT_EQ(text("txtNomeCont"), "Carla");
  EXPECT_EQ(text("txtTelCont"), "0521 000");
  EXPECT_EQ(text("txtLuogo"), "Parma");
  EXPECT_EQ(text("txtFirma"), "Il titolare");
  EXPECT_EQ(text("txtImporto"), "0,00");
  EXPECT_EQ(text("txtData"), "07/03/2024");
  for (const char* name : {"txtNumVerb", "txtCliente", "txtVeicolo", "txtProvRes", "txtModello",
                           "txtEsito", "lblFile02", "lblPosizione"})
    EXPECT_EQ(text(name), "") << name;
  // An empty text alone could be a blank item of the list; -1 means that no item is chosen.
  EXPECT_EQ(combo("txtVeicolo")->currentIndex(), -1);
  EXPECT_EQ(combo("txtProvRes")->currentIndex(), -1);
  EXPECT_FALSE(checkBox("chkSospeso")->isChecked());
  EXPECT_EQ(focusedName(), "txtNumVerb");
}

TEST_F(FineEditorTest, TheHeaderGoesToMoviraIniOnCloseAndComesBackWhenShown) {
  // No settings file: the header starts empty.
  for (const char* name : {"txtDitta", "txtNomeCont", "txtTelCont", "txtLuogo", "txtFirma"})
    EXPECT_EQ(text(name), "") << name;
  set("txtDitta", "  Autonoleggi Sole  ");
  set("txtNomeCont", "Carla Neri");
  set("txtTelCont", "0521 123456");
  set("txtLuogo", "Parma");
  set("txtFirma", "Il titolare");
  set("txtCliente", "Rossi");
  reopen();
  // Fixes the section name, the order of the keys and the \r\n line ends, and shows that the firm
  // is written without its outer blanks.
  const QString section = QStringLiteral(
      "[Multe]\r\nDitta=Autonoleggi Sole\r\nNome Contatto=Carla Neri\r\n"
      "Telefono Contatto=0521 123456\r\nLuogo=Parma\r\nFirma=Il titolare\r\n");
  EXPECT_TRUE(ini().contains(section)) << ini().toStdString();
  EXPECT_EQ(text("txtDitta"), "Autonoleggi Sole");
  EXPECT_EQ(text("txtFirma"), "Il titolare");
  // The customer belongs to the fine and not to the header, so it does not survive a reopening.
  EXPECT_EQ(text("txtCliente"), "");
  EXPECT_EQ(visibleWindows(), QStringList{"frmMulte"});

  // The file is read at each showing: a value changed meanwhile is the one shown.
  w->close();
  // Written while the window is closed, because closing it saves the header and would replace this
  // value.
  IniFile(folder.file("Movira.ini")).write("Multe", "Luogo", "Reggio Emilia");
  window("frmAvvio")->hide();
  w->show();
  EXPECT_EQ(text("txtLuogo"), "Reggio Emilia");
}

TEST_F(FineEditorTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheMenuComesBack) {
  set("txtDitta", "Autonoleggi Sole");
  // With the limit at 0 the write fails before its first byte, as on a full disk.
  SetWholeFileFaultForTests(0, ENOSPC);
  w->close();
  SetWholeFileFaultForTests(-1, 0);
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[0].text, kSettingsWriteError);
  // The error does not keep the editor open: it closes, the menu returns, and the header typed is
  // not saved.
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
  EXPECT_FALSE(QFile::exists(folder.file("Movira.ini")));
}

TEST_F(FineEditorTest, AnArchiveThatCannotBeReachedShowsTheAccessErrorAndKeepsTheCard) {
  ASSERT_TRUE(QDir().mkpath(archivePath()));  // a folder where the archive should be
  fillRequired();
  // Saving, going to the first record and going to the next each have to report the error
  // themselves, so the message list is cleared for each.
  for (const char* command : {"cmdSalva", "cmdPrimo", "cmdAvanti"}) {
    SCOPED_TRACE(command);
    desktop.messages.clear();
    click(command);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
    EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
    EXPECT_EQ(position(), "");
    // An arrow that cannot read must not blank the card, or the fine typed but not yet saved would
    // be lost.
    EXPECT_EQ(text("txtCliente"), "Rossi Mario");
  }
}

TEST_F(FineEditorTest, TheCodeButtonOpensTheVatCheckForDigitsAndTheTaxCodeCheckOtherwise) {
  // The choice is made on the trimmed value. " 00743110157 " is digits only and opens the VAT
  // check; the single X in "0074311015X" is enough for the tax code check, and so is an empty
  // field.
  const struct {
    const char* value;
    const char* window;
    const char* field;
    const char* shown;
  } cases[] = {
      {" 00743110157 ", "frmPartitaIva", "txtPartitaIva", "00743110157"},
      {"RSSMRA80A01H501U", "frmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
      {"0074311015X", "frmCodFisc", "txtCodFisc", "0074311015X"},
      {"", "frmCodFisc", "txtCodFisc", ""},
  };
  for (const auto& c : cases) {
    desktop.modalWindows.clear();
    QString shown;
    desktop.onModal = [&](QDialog& d) {
      // Read while the dialog is modal, when its field already holds the value handed over.
      if (auto* field = d.findChild<QLineEdit*>(c.field)) shown = field->text();
    };
    set("txtCodFisc", c.value);
    click("btnCodFisc");
    EXPECT_EQ(desktop.modalWindows, QStringList{c.window}) << c.value;
    EXPECT_EQ(shown, c.shown);
    // The trimming is done for the check only: the card keeps its text with the blanks.
    EXPECT_EQ(text("txtCodFisc"), c.value);
  }
}

TEST_F(FineEditorTest, EachCommandOpensItsWindowWithItsTag) {
  // A null tag means the window's tag is not checked, while "" demands an empty one.
  const struct {
    const char* command;
    const char* window;
    const char* tag;
  } cases[] = {
      {"cmdTrova", "frmTrovaMulte", "multe"},    {"cmdImporta", "frmImpContrattiNSC", "multe"},
      {"cmdFile", "frmAllegaCartella", "multe"}, {"cmdStampa", "frmStampaRicorso", "multe"},
      {"cmdSospeso", "frmSospeso", ""},          {"cmdEsporta", "frmExpMulte", nullptr},
      {"cmdGuida", "frmGuida", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    desktop.modalWindows.clear();
    QString tag;
    desktop.onModal = [&](QDialog& d) {
      EXPECT_EQ(d.parentWidget(), w);
      // Not each window has this label; without it the tag stays null, which is why the comparison
      // below depends on c.tag.
      if (auto* memory = d.findChild<QLabel*>("lblMemory")) tag = memory->text();
    };
    click(c.command);
    EXPECT_EQ(desktop.modalWindows, QStringList{c.window});
    if (c.tag) {
      EXPECT_EQ(tag, c.tag);
    }
  }
  EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
}

TEST_F(FineEditorTest, AttachmentsArePrefilledFromTheCardAndComeBackIntoIt) {
  set("lblFile01", " verbale.pdf ");
  set("lblDesc01", "Verbale");
  QStringList prefilled;
  // Plays the user inside the modal dialog: notes what was filled in beforehand, adds a second
  // description and applies. The file name set as " verbale.pdf " arrives trimmed.
  desktop.onModal = [&](QDialog& d) {
    for (const char* name : {"txtFile01", "txtDesc01", "txtFile02"})
      prefilled << d.findChild<QLineEdit*>(name)->text();
    d.findChild<QLineEdit*>("txtDesc02")->setText("Foto");
    QTest::mouseClick(d.findChild<QPushButton*>("btnApplica"), Qt::LeftButton);
  };
  click("cmdFile");
  EXPECT_EQ(prefilled, (QStringList{"verbale.pdf", "Verbale", ""}));
  // The text typed into txtDesc02 comes back in the card's lblDesc02, so applying copies the
  // fields the other way.
  EXPECT_EQ(text("lblDesc02"), "Foto");
  EXPECT_FALSE(QFile::exists(archivePath()));  // nothing is saved by the dialog
}

}  // namespace
