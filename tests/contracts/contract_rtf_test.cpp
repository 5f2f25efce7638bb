// The long-form contract "Contratto_NSC.rtf": its pieces around the values on screen, empty and
// unsafe values, the dialog's tag and questions, a failed write, and LibreOffice Writer reading
// it.
#include "contracts/contract_rtf.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "common/text.h"
#include "common/whole_file.h"
#include "contract_window.h"
#include "contracts/frm_stampa_contratto_nsc.h"
#include "support/libreoffice.h"
#include "support/result_list_driver.h"
#include "support/rich_text.h"

namespace {

// The box texts are compared whole, so a change in wording or in a line break fails the tests.
const QString kFirstQuestion = QStringLiteral(
    "Questa procedura esporterà il testo del contratto di autonoleggio senza conducente in un "
    "documento in formato RTF.\r\n\r\nSi conferma la creazione del file?");
const QString kDone = QStringLiteral(
    "Il file del contratto N.S.C. è stato creato con successo.\r\n\r\nSi vuole aprire il "
    "documento?");
// The breaks run \n\r\n\r here, the reverse of the two questions above, and the comparison is
// exact.
const QString kWriteError = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento "
    "non sia già aperto.");

// In article order, so index 0 is Art. 1. The titles are written as they stand in the RTF, where
// \'e0 is the CP1252 byte of "à"; the LibreOffice check turns it back into the letter.
const char* const kArticleTitles[] = {
    "Limiti e modalit\\'e0 di utilizzo del veicolo.",
    "Stato del veicolo al momento del ritiro.",
    "Propriet\\'e0 del bene locato.",
    "Furto o sinistro.",
    "Danni a cose o animali.",
    "Reperibilit\\'e0 del Cliente.",
    "Ritiro e riconsegna del veicolo e tariffe applicate.",
    "Cauzione.",
    "Manutenzione e riparazione del veicolo.",
    "Operazioni a carico del Cliente.",
    "Stato del veicolo al momento della riconsegna.",
    "Ammende e contravvenzioni.",
    "Osservanza di leggi e regolamenti.",
    "Assenza di dichiarazioni mendaci.",
    "Risoluzione del contratto.",
    "Foro di competenza.",
};

// The tests bring a contract on screen, press a button in the export dialog and then look at the
// questions shown, the file on disk and the path handed over for opening.
class ContractRtfTest : public ContractWindowTest {
 protected:
  // Runs the dialog as the editor's word command does and presses a button in it.
  void pressInDialog(const char* button) {
    WhileShown<TfrmStampaContrattoNSC>(desktop, [&](TfrmStampaContrattoNSC& d) {
      EXPECT_EQ(d.windowTitle(), " Esporta e stampa contratto N.S.C.");
      // The dialog acts on this tag, which the editor's command has to supply in exactly this
      // spelling; the last test shows another spelling being ignored.
      EXPECT_EQ(d.lblMemory()->text(), "contrattinsc");
      Press(d, button);
      closedByButton = !d.isVisible();
    });
    click("cmdWord");
  }
  QString path() const { return folder.file("Contratto_NSC.rtf"); }
  QByteArray document() const { return ReadFileBytes(path()); }
  // The values set here are plain ASCII, on which the byte check at the end of the first test
  // relies: an accented letter in a value is written as a byte above 0x7F.
  void fillContract() {
    click("cmdNuovo");
    fillRequired();
    set("txtCliente", "  Rossi Mario  ");  // blanks at both ends: trimmed
    set("txtComuneNasc", "Napoli");
    set("txtProvNasc", "NA");
    set("txtVeicolo", "Autovettura");
    set("txtMarca", "Fiat Panda");
    set("txtTarga", "AB123CD");
    set("txtPosti", "5");
    set("txtAlimentazione", "Benzina");
    set("txtColore", "Bianco");
    set("txtTariffa", "Giornaliera");
    set("txtImporto", "12,50");
    set("txtTotale", "37,50");
    set("txtCauzione", "100,00");
    set("txtLivello", "Pieno");
    set("txtForo", "Roma");
    set("txtPrivacy", "Movira Noleggi Srl");
    set("txtConducente", "Bianchi Luca");
  }

  bool closedByButton = false;
};

TEST_F(ContractRtfTest, TheDocumentIsItsNinetyFourPiecesWithTheValuesOnScreen) {
  fillContract();
  pressInDialog("btnStampa");
  EXPECT_TRUE(closedByButton);
  EXPECT_EQ(QFileInfo(archivePath()).size(), 0);  // nothing saved: the screen is the source
  EXPECT_EQ(messageTexts(), (QStringList{kFirstQuestion, kDone}));
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Confirm);
  EXPECT_EQ(desktop.opened, QStringList{"\"" + path() + "\""});

  // The expected pieces are built from the same trimmed screen values, and the file must be their
  // plain concatenation. This comparison alone would accept any wording, so the literal checks
  // below pin down single pieces.
  const QList<QByteArray> pieces =
      ContractRtfPieces([this](const char* name) { return Trim(text(QString::fromUtf8(name))); });
  // An assert, as the indexes used below run up to 93.
  ASSERT_EQ(pieces.size(), 94);
  EXPECT_EQ(document(), pieces.join());
  EXPECT_EQ(pieces[0],
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fprq2"
            "\\fcharset0 Verdana;}{\\f1\\fnil Verdana;}{\\f2\\fnil\\fcharset0 Verdana;}}");
  EXPECT_EQ(pieces[3], "\\par \\cf0\\f0\\fs20 N. 13 del 05/03/2024\\cf1\\f1\\fs16");
  EXPECT_EQ(pieces[4], "\\par \\fs24 " + QByteArray(48, '_'));
  // A value sits between \b and \b0. In RTF one blank after a control word only ends it, so of the
  // two blanks after \b0 the second is the one that prints.
  EXPECT_TRUE(
      pieces[10].startsWith("\\par \\pard\\qj\\cf0\\b0\\f0\\fs20 al Sig. \\b Rossi Mario"
                            "\\b0  (denominato di seguito Cliente), nato a \\b Napoli"
                            "\\b0  (\\b NA\\b0 ) il \\b "));
  EXPECT_EQ(pieces[12], "\\par    \\bullet  Tipo:\\b  Autovettura");
  EXPECT_EQ(pieces[13], "\\par \\b0    \\bullet  Marca e modello:\\b  Fiat Panda");
  EXPECT_EQ(pieces[14], "\\par \\lang2057\\b0    \\bullet  Targa:\\b  AB123CD");
  EXPECT_EQ(pieces[17], "\\par \\b0    \\bullet  Colore:\\b  Bianco");
  // The sixteen articles: title, text and paragraph mark each, from piece 22 to piece 69.
  for (int article = 0; article < 16; ++article) {
    // Indexes count from 0: article 0 takes 21, 22 and 23, article 15 takes 66, 67 and 68, and 69
    // is already the place and date.
    const QByteArray& title = pieces[21 + 3 * article];
    // The first title is followed by formatting codes, hence the second alternative; the others
    // end with their text.
    EXPECT_TRUE(title.endsWith(QByteArray("Art. ") + QByteArray::number(article + 1) + " - " +
                               kArticleTitles[article]) ||
                title.endsWith(QByteArray("Art. 1 - ") + kArticleTitles[0] + "\\cf1\\f1"))
        << title.toStdString();
    EXPECT_TRUE(pieces[22 + 3 * article].startsWith("\\par \\pard\\qj")) << article;
    EXPECT_EQ(pieces[23 + 3 * article], "\\par") << article;
  }
  EXPECT_EQ(pieces[21],
            "\\par \\pard\\qc\\cf0\\f0 Art. 1 - Limiti e modalit\\'e0 di utilizzo del "
            "veicolo.\\cf1\\f1");
  EXPECT_TRUE(
      pieces[22].contains("Conducente Supplementare, Sig. \\b Bianchi Luca\\b0 , purch"
                          "\\'e9 in possesso di valida patente"));
  EXPECT_TRUE(pieces[22].endsWith(".\\cf1\\f2"));
  EXPECT_TRUE(pieces[25].endsWith("\\b0 .\\cf1\\f2"));
  // The text at index i belongs to Art. (i - 22) / 3 + 1: 40 is Art. 7 on the tariffs, 43 Art. 8
  // on the deposit, 52 Art. 11 on the return and 67 Art. 16 on the court.
  EXPECT_TRUE(pieces[40].contains("pari ad euro \\b 12,50\\b0 . Le eccedenze"));
  EXPECT_TRUE(pieces[40].contains("di euro \\b 37,50\\b0 ."));
  EXPECT_TRUE(pieces[43].contains("la somma di euro \\b 100,00\\b0  che verr\\'e0 trattenuta"));
  EXPECT_TRUE(pieces[52].contains("al seguente livello: \\b Pieno\\b0 . In caso di riconsegna"));
  EXPECT_TRUE(pieces[67].endsWith("Tribunale del Foro di \\b Roma\\b0 ."));
  // Exactly one paragraph mark between the last article and the place and date.
  EXPECT_EQ(pieces[69], "\\par Roma, 05/03/2024.");
  // Three pieces meet here: the end of the last article, the bare "\par" at index 68 and the "\par
  // " that opens index 69.
  EXPECT_TRUE(document().contains("\\b Roma\\b0 .\\par\\par Roma, 05/03/2024.\\par"));
  EXPECT_TRUE(
      pieces[86].contains("ai sensi della Legge, \\'e8 \\b Movira Noleggi Srl\\b0 . Tali "
                          "dati saranno utilizzati"));
  EXPECT_EQ(pieces[93], "\\par }");
  // Plain ASCII fixed text, no line break anywhere.
  for (const QByteArray& piece : pieces)
    for (const char c : piece)
      EXPECT_TRUE(uchar(c) < 0x80 && c != '\r' && c != '\n') << piece.toStdString();
}

TEST_F(ContractRtfTest, EmptyValuesLeaveEmptySpansAndUnsafeValuesStayReadable) {
  // fillRequired is not called, so the export has to run with the place, the vehicle type and the
  // court still empty.
  click("cmdNuovo");
  set("txtCliente", "Rossi {Mario} \\b0");
  set("txtComuneNasc", "Forlì");
  pressInDialog("btnStampa");
  const QByteArray doc = document();
  // Braces and backslashes are RTF syntax, so typed ones get a backslash in front: "{" becomes
  // "\{", and a typed "\b0" becomes "\\b0", which is text and no longer a command. "ì" goes in as
  // the raw byte 0xEC, which a reader decodes through the code page 1252 declared in the header.
  EXPECT_TRUE(
      doc.contains("al Sig. \\b Rossi \\{Mario\\} \\\\b0\\b0  (denominato di seguito "
                   "Cliente), nato a \\b Forl\xec\\b0  (\\b \\b0 ) il \\b \\b0 , sesso"));
  EXPECT_TRUE(doc.contains("\\par    \\bullet  Tipo:\\b  \\par \\b0"));
  EXPECT_TRUE(doc.contains("Tribunale del Foro di \\b \\b0 .\\par\\par , 05/03/2024.\\par"));
  EXPECT_FALSE(doc.contains('\n'));
  EXPECT_FALSE(doc.contains('\r'));

  // Runs only when the helper returns a text; otherwise the byte checks above stand alone.
  if (const auto text = DocumentAsLibreOfficeReadsIt(path())) {
    EXPECT_TRUE(text->contains("CONTRATTO DI NOLEGGIO DI AUTOVEICOLO SENZA CONDUCENTE"));
    EXPECT_TRUE(
        text->contains("al Sig. Rossi {Mario} \\b0 (denominato di seguito Cliente), nato "
                       "a Forlì"))
        << text->toStdString();
    for (const char* title : kArticleTitles) {
      // \'e0 is the only escape in the titles, so one replacement gives the text a reader
      // displays.
      const QString plain =
          QString::fromUtf8(title).replace(QStringLiteral("\\'e0"), QStringLiteral("à"));
      EXPECT_TRUE(text->contains(plain)) << title;
    }
    EXPECT_TRUE(text->contains("TRATTAMENTO DEI DATI PERSONALI"));
  }
}

TEST_F(ContractRtfTest, LineBreaksInStoredValuesAreWrittenAsBlanks) {
  // A contract written elsewhere, with line breaks of every kind inside its values.
  appendContracts({Contract({{"Ditta", "Movira\nNoleggi"},
                             {"NumContratto", "13"},
                             {"Data", "05/03/2024"},
                             {"Luogo", "Roma"},
                             {"Cliente", "Rossi\rMario"},
                             {"Marca", "Fiat\r\nPanda"},
                             {"Conteggio", "10 euro\r\nogni ora"}})});
  click("cmdPrimo");
  // The editor keeps the break, so it is the export that turns it into a blank. A \r\n pair counts
  // as one break: "Fiat\r\nPanda" gets a single blank.
  ASSERT_EQ(text("txtConteggio"), "10 euro\r\nogni ora");
  pressInDialog("btnStampa");
  ExpectRichTextSpans(path(),
                      {{"autonoleggio \\b Movira Noleggi\\b0", "autonoleggio Movira Noleggi"},
                       {"al Sig. \\b Rossi Mario\\b0", "al Sig. Rossi Mario"},
                       {"Marca e modello:\\b  Fiat Panda\\par", "Marca e modello: Fiat Panda"},
                       {"criterio: \\b 10 euro ogni ora\\b0", "criterio: 10 euro ogni ora."}});
}

TEST_F(ContractRtfTest, TheAnswersDecideWhatIsWrittenAndOpened) {
  fillContract();
  // A "no" to the first question closes the dialog with no second question and no file.
  desktop.answers = {BoxAnswer::No};
  pressInDialog("btnStampa");
  EXPECT_TRUE(closedByButton);
  EXPECT_EQ(messageTexts(), QStringList{kFirstQuestion});
  EXPECT_FALSE(QFile::exists(path()));

  desktop.messages.clear();
  // The second answer decides only about opening: the file is written before it is asked.
  desktop.answers = {BoxAnswer::Yes, BoxAnswer::No};
  pressInDialog("btnStampa");
  EXPECT_TRUE(QFile::exists(path()));
  EXPECT_TRUE(desktop.opened.isEmpty());

  // A second export replaces the first without asking.
  set("txtCliente", "Verdi Anna");
  pressInDialog("btnStampa");
  EXPECT_TRUE(document().contains("al Sig. \\b Verdi Anna\\b0"));
  EXPECT_FALSE(document().contains("Rossi Mario"));

  // Removed first, so that the check after the cancel button speaks of that press alone.
  QFile::remove(path());
  desktop.messages.clear();
  pressInDialog("btnAnnulla");
  EXPECT_TRUE(closedByButton);
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ContractRtfTest, ADocumentThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  // Written before the fault is set, so that the fault hits the export alone.
  ASSERT_TRUE(WriteFileBytes(path(), "vecchio"));
  fillContract();
  SetWholeFileFaultForTests(500, EIO);  // the disk fails part-way through the document
  pressInDialog("btnStampa");
  // Cleared before the asserts, which leave the test at once when they fail; a fault still set
  // would reach later writes.
  SetWholeFileFaultForTests(-1, 0);
  EXPECT_TRUE(closedByButton);
  // The first question and the error: after a failure the offer to open the document is not made.
  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[1].text, kWriteError);
  EXPECT_TRUE(desktop.opened.isEmpty());
  // The old bytes survive a failure 500 bytes into the new document, so the export must not write
  // straight over the existing file.
  EXPECT_EQ(document(), "vecchio");
}

TEST_F(ContractRtfTest, ADialogWithAnotherTagDoesNothingAndStaysOpen) {
  fillContract();
  bool open = false;
  desktop.onModal = [&](QDialog& d) {
    Press(d, "btnStampa");
    open = d.isVisible();
  };
  // This tag differs from "contrattinsc" in its capitals alone, so the dialog has to compare
  // case-sensitively. A mismatch brings neither a question nor a close.
  ShowWithCallerTag<TfrmStampaContrattoNSC>(w, QStringLiteral("ContrattiNSC"));
  EXPECT_TRUE(open);
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(path()));
}

}  // namespace
