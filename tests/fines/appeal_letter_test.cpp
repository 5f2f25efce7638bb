// The appeal letter "Ricorso_contro_Multa.rtf": the dialog's tag and questions, the document's
// fixed pieces around the values on screen, escaping, a failed write, and LibreOffice Writer
// reading it.
#include <QFile>
#include <QPushButton>
#include <cerrno>

#include "common/whole_file.h"
#include "fine_window.h"
#include "fines/frm_stampa_ricorso.h"
#include "support/libreoffice.h"
#include "support/result_list_driver.h"
#include "support/rich_text.h"

namespace {

// Opens the appeal letter dialog through the fine editor's print command and checks the RTF bytes
// it writes. Values are put on screen first, then pressInDialog presses one button while the
// dialog is modal, and the test reads the file, the recorded messages and the documents opened.
// Answers queued in desktop.answers are used in order; with none queued, the questions go on as if
// answered yes.
const QString kFirstQuestion = QStringLiteral(
    "Questa procedura esporterà il testo del ricorso in un documento in formato RTF.\r\n\r\nSi "
    "conferma la creazione del file?");
const QString kDone = QStringLiteral(
    "Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
// The breaks here are \n\r, where the two questions have \r\n. The text is compared character by
// character, so the order matters.
const QString kWriteError = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento "
    "non sia già aperto.");

const QByteArray kHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"
    "{\\f1\\fnil\\fcharset0 Verdana;}{\\f2\\fnil Tahoma;}}{\\colortbl ;\\red0\\green0\\blue0;}"
    "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 A: ";

class AppealLetterTest : public FineWindowTest {
 protected:
  // Runs the dialog as the editor's print command does and presses a button in it.
  void pressInDialog(const char* button) {
    // The handler has to be in place before the click below, because the click does not come back
    // until the modal dialog has ended.
    WhileShown<TfrmStampaRicorso>(desktop, [&](TfrmStampaRicorso& d) {
      EXPECT_EQ(d.windowTitle(), " Esporta e stampa ricorso contro multa");
      Press(d, button);
      // Read inside the handler, right after the press, so it tells whether the button itself
      // closed the dialog.
      closedByButton = !d.isVisible();
    });
    click("cmdStampa");
  }
  QString path() const { return folder.file("Ricorso_contro_Multa.rtf"); }
  QByteArray letter() const { return ReadFileBytes(path()); }
  // Adds the optional values to those of fillRequired, which supplies the rest of what the letter
  // is expected to show, such as the firm, the report number and the offence.
  void fillFine() {
    fillRequired();
    set("txtNomeCont", "Carla");
    set("txtTelCont", "0521 123");
    set("txtAgente", "Ag. Neri");
    set("txtDataNot", "10/02/2024");
    set("txtImporto", "41,00");
    set("txtProprietario", "Leasing Spa");
    set("txtVeicolo", "Autovettura");
    set("txtMarca", "Fiat");
    set("txtModello", "Panda");
    set("txtTarga", "AB123CD");
    set("txtArticolo", "158");
    set("txtDataInf", "04/01/2024");
    set("txtOraInf", "11:15");
    set("txtLuogo", "Parma");
    set("txtData", "12/02/2024");
    set("txtFirma", "Il titolare");
  }

  // Stays false if no dialog was ever shown, so a print command that opens nothing fails the test
  // too.
  bool closedByButton = false;
};

TEST_F(AppealLetterTest, TheLetterHoldsTheFixedPiecesAndTheValuesOnScreen) {
  fillFine();
  set("txtEnteVerb", "  Polizia Municipale  ");  // unsaved, with blanks: trimmed
  pressInDialog("btnStampa");
  EXPECT_TRUE(closedByButton);
  EXPECT_FALSE(QFile::exists(archivePath()));  // nothing saved: the screen is the source
  EXPECT_EQ(messageTexts(), (QStringList{kFirstQuestion, kDone}));
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Confirm);
  // The quotes around the path are part of the string handed over for opening.
  EXPECT_EQ(desktop.opened, QStringList{"\"" + path() + "\""});

  const QByteArray doc = letter();
  // The heading joins the trimmed authority, " di " and the city.
  EXPECT_TRUE(doc.startsWith(kHead + "Polizia Municipale di Parma\\par \\f1\\fs16 ALLA CORTESE "
                                     "ATTENZIONE DELL'UFFICIO VERBALI\\f0\\par\\viewkind4"));
  EXPECT_TRUE(
      doc.contains("\\par Da: \\b\\f1 Autonoleggi Sole\\b0\\f0\\par\\par Oggetto: "
                   "Verbale n. \\b\\f1 A123\\b0\\f0  del \\b\\f1 05/02/2024\\b0\\f0  "
                   "riferito al seguente veicolo:\\f1  Autovettura\\f0  \\b\\f1 Fiat"
                   "\\b0\\f0  \\b\\f1 Panda\\b0\\f0 , targa: \\b\\f1 AB123CD\\b0\\f0 ."));
  EXPECT_TRUE(
      doc.contains("dell'importo di euro \\b\\f1 41,00\\b0\\f0 , notificatoci in data "
                   "\\b\\f1 10/02/2024\\b0\\f0 , si respinge"));
  // The same letter à is expected in two forms: the fixed text has it as the escape \'e0, while
  // the value from the screen is written as the single byte E0 of code page 1252.
  EXPECT_TRUE(
      doc.contains("di propriet\\f1\\'e0 di \\b Leasing Spa\\b0 , non siamo responsabili "
                   "dell'infrazione di \\b Eccesso di velocit\xe0\\b0  commessa con lo "
                   "stesso veicolo in data \\b 04/01/2024\\b0  alle ore \\b 11:15\\b0 "));
  EXPECT_TRUE(doc.contains("contattare il Sig. \\b Carla\\b0  al numero \\b 0521 123\\b0  nei"));
  EXPECT_TRUE(
      doc.contains("\\par \\b Parma\\b0\\f1 , l\\'ec\\b\\f0  \\f1 12/02/2024\\b0 .\\b\\f0"
                   "\\par\\par \\f1 FIRMATO\\f0 :\\par\\par _____________________________"
                   "________\\par \\f1 Il titolare\\par \\f0\\par\\par \\cf0\\b0\\f2\\fs16"
                   "\\par }"));
  EXPECT_TRUE(doc.endsWith("\\par }"));
  // Paragraphs are made by \par alone; the document has no raw line break, not even at its end.
  EXPECT_FALSE(doc.contains('\n'));
  EXPECT_FALSE(doc.contains('\r'));
  // The phone and the outcome take no part.
  set("txtRecapito", "RECAPITO");
  set("txtEsito", "ESITO");
  pressInDialog("btnStampa");
  EXPECT_FALSE(letter().contains("RECAPITO"));
  EXPECT_FALSE(letter().contains("ESITO"));
}

TEST_F(AppealLetterTest, EmptyValuesLeaveEmptySpansAndBracesAndBackslashesAreEscaped) {
  click("cmdNuovo");
  set("txtCliente", "Rossi {Mario} \\b0");
  set("txtCodFisc", "RSSMRA80A01H501U");
  set("txtComuneNasc", "Łódź");
  pressInDialog("btnStampa");
  const QByteArray doc = letter();
  // With authority and city both empty, only the " di " between them is left.
  EXPECT_TRUE(doc.startsWith(kHead + " di \\par"));
  EXPECT_TRUE(doc.contains("\\par Da: \\b\\f1 \\b0\\f0\\par"));
  EXPECT_TRUE(
      doc.contains("al Sig. \\b Rossi \\{Mario\\} \\\\b0\\b0 , nato a \\b \\u321?\xf3"
                   "d\\u378?\\b0  il \\b \\b0 , codice fiscale: \\b RSSMRA80A01H501U\\b0"));
  EXPECT_TRUE(doc.contains("euro \\b\\f1 0,00\\b0\\f0 "));  // the blank card's amount

  // The checks inside run only when a text comes back from LibreOffice; the byte checks above do
  // not depend on it.
  if (const auto text = DocumentAsLibreOfficeReadsIt(path())) {
    EXPECT_TRUE(text->contains("ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI"));
    EXPECT_TRUE(
        text->contains("al Sig. Rossi {Mario} \\b0, nato a Łódź il , codice fiscale: "
                       "RSSMRA80A01H501U"))
        << text->toStdString();
    EXPECT_TRUE(text->contains("di proprietà di"));
    EXPECT_TRUE(text->contains("Parma, lì") || text->contains(", lì"));
    EXPECT_TRUE(text->contains("FIRMATO:"));
  }
}

TEST_F(AppealLetterTest, LineBreaksInStoredValuesAreWrittenAsBlanks) {
  // A fine written elsewhere, with line breaks of every kind inside its values.
  AppendToArchive(archivePath(), kFineRecordSize,
                  {FineOf("Rossi\rMario",
                          {{"Ditta", "Autonoleggi\nSole"}, {"Infrazione", "Sosta\r\nvietata"}})});
  click("cmdPrimo");
  // Shows that the breaks survive loading and reach the screen, so turning them into blanks is the
  // letter's work. The pair \r\n gives one blank, not two.
  ASSERT_EQ(text("txtInfrazione"), "Sosta\r\nvietata");
  pressInDialog("btnStampa");
  ExpectRichTextSpans(path(), {{"Da: \\b\\f1 Autonoleggi Sole\\b0", "Da: Autonoleggi Sole"},
                               {"al Sig. \\b Rossi Mario\\b0", "al Sig. Rossi Mario"},
                               {"dell'infrazione di \\b Sosta vietata\\b0",
                                "dell'infrazione di Sosta vietata commessa"}});
}

TEST_F(AppealLetterTest, TheAnswersDecideWhatIsWrittenAndOpened) {
  fillFine();
  // No to the first question: nothing is written, and the dialog closes.
  desktop.answers = {BoxAnswer::No};
  pressInDialog("btnStampa");
  EXPECT_TRUE(closedByButton);
  EXPECT_EQ(messageTexts(), QStringList{kFirstQuestion});
  EXPECT_FALSE(QFile::exists(path()));

  // No to the second: the file is there, not opened.
  desktop.messages.clear();
  desktop.answers = {BoxAnswer::Yes, BoxAnswer::No};
  pressInDialog("btnStampa");
  EXPECT_TRUE(QFile::exists(path()));
  EXPECT_TRUE(desktop.opened.isEmpty());

  // A second letter replaces the first.
  set("txtCliente", "Verdi Anna");
  // No answers are queued any more, so both questions go on as yes and the file is written over.
  pressInDialog("btnStampa");
  EXPECT_TRUE(letter().contains("al Sig. \\b Verdi Anna\\b0"));
  EXPECT_FALSE(letter().contains("Rossi Mario"));

  // "Annulla" writes nothing.
  QFile::remove(path());
  desktop.messages.clear();
  pressInDialog("btnAnnulla");
  EXPECT_TRUE(closedByButton);
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(AppealLetterTest, ALetterThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  ASSERT_TRUE(WriteFileBytes(path(), "vecchio"));
  fillFine();
  // The fault is set once the fields are filled and lifted right after the press, because it is a
  // global setting that would hit other files written whole.
  SetWholeFileFaultForTests(300, EIO);  // the disk fails part-way through the letter
  pressInDialog("btnStampa");
  SetWholeFileFaultForTests(-1, 0);
  EXPECT_TRUE(closedByButton);
  // The opening question comes first; the error then takes the place of the message that reports
  // success.
  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[1].text, kWriteError);
  EXPECT_TRUE(desktop.opened.isEmpty());
  // Nothing half-written: the earlier letter is as it was.
  EXPECT_EQ(letter(), "vecchio");
}

TEST_F(AppealLetterTest, ADialogWithAnotherTagDoesNothingAndStaysOpen) {
  fillFine();
  QWidget owner;
  bool open = false;
  desktop.onModal = [&](QDialog& d) {
    Press(d, "btnStampa");
    open = d.isVisible();
  };
  // The tag the editor passes is "multe"; this one differs only in its capital, so the comparison
  // must be exact. The dialog is shown directly because the print command would supply the right
  // tag.
  ShowWithCallerTag<TfrmStampaRicorso>(&owner, QStringLiteral("Multe"));
  EXPECT_TRUE(open);
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(path()));
}

}  // namespace
