// The customer card: what it prints for each row, and its three endings (print, preview, PDF)
// with their failures.
#include "customers/customer_card.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>

#include "common/report.h"
#include "common/ui/report_output.h"
#include "report_test_support.h"
#include "support/card_rows.h"
#include "support/fake_desktop.h"
#include "support/files.h"
#include "support/print.h"

namespace {

class CustomerCardTest : public ::testing::Test {
 protected:
  // For tests that print exactly once. The size check does not stop the test, so a print must have
  // succeeded before the call, as last() needs a non-empty list.
  const PreparedReport& printed() {
    EXPECT_EQ(desktop.printed.size(), 1);
    return desktop.printed.last();
  }

  FakeDesktop desktop;
  TempProgramFolder folder;
  FixedClock clock;
  CustomerEditorStandIn editor;
};

TEST_F(CustomerCardTest, EveryRowShowsItsLabelAndTheTrimmedComponents) {
  // 29 components fill 24 rows, because five rows join two of them: name, place of birth,
  // residence, credit card and licence dates. Blanks are trimmed before joining, so "  Rossi " and
  // "Mario" give "Rossi Mario", and " PG " gives "Perugia PG".
  const struct {
    const char* component;
    const char* text;
  } card[] = {
      {"txtCognome", "  Rossi "},
      {"txtNome", "Mario"},
      {"txtDataNasc", "01/02/1970"},
      {"txtComuneNasc", "Città di Castello"},
      {"txtProvNasc", "PG"},
      {"txtCodiceDest", "ABC1234"},
      {"txtRecapito", "333 1234567"},
      {"txtIndirizzoRes", "Via Roma 1"},
      {"txtComuneRes", "Perugia"},
      {"txtProvRes", " PG "},
      {"txtDitta", "Rossi & Figli"},
      {"txtTelCasa", "075 111"},
      {"txtTelUff", "075 222"},
      {"txtTelCel", "333 333"},
      {"txtPec", "ROSSI@PEC.IT"},
      {"txtEmail", "mario@rossi.it"},
      {"txtCodFisc", "RSSMRA70B01C745X"},
      {"txtPartitaIva", "01234567890"},
      {"txtCarta", "4111111111111111"},
      {"txtScadeCarta", "12/27"},
      {"txtIban", "IT60X0542811101000000123456"},
      {"txtTipoPat", "B"},
      {"txtNumPat", "PG1234567"},
      {"txtEnteRil", "Motorizzazione"},
      {"txtDataRil", "03/04/2015"},
      {"txtDataSca", "03/04/2025"},
      {"txtConducente", "Anna Bianchi"},
      {"txtQuestioni", "Deposito da restituire"},
      {"txtNote", "[DATE] <b>cliente</b> € 5"},
  };
  for (const auto& [component, text] : card) editor.set(component, QString::fromUtf8(text));

  ASSERT_TRUE(PrintCustomerCard());

  const char* const expected[24][2] = {
      {"Cognome e nome:", "Rossi Mario"},
      {"Data di nascita:", "01/02/1970"},
      {"Comune di nascita:", "Città di Castello PG"},
      {"Codice Destinatario:", "ABC1234"},
      {"Telefono preferenziale:", "333 1234567"},
      {"Indirizzo di residenza:", "Via Roma 1"},
      {"Comune di residenza:", "Perugia PG"},
      {"Denominazione Ditta:", "Rossi & Figli"},
      {"Tel. casa:", "075 111"},
      {"Tel. ufficio:", "075 222"},
      {"Tel. cellulare:", "333 333"},
      {"Indirizzo PEC:", "ROSSI@PEC.IT"},
      {"E-mail:", "mario@rossi.it"},
      {"Codice fiscale:", "RSSMRA70B01C745X"},
      {"Partita IVA:", "01234567890"},
      {"Carta di credito:", "N. 4111111111111111  -  Scadenza: 12/27"},
      {"IBAN:", "IT60X0542811101000000123456"},
      {"Tipo patente:", "B"},
      {"Numero patente:", "PG1234567"},
      {"Ente di rilascio:", "Motorizzazione"},
      {"Data di rilascio:", "03/04/2015  -  Scadenza: 03/04/2025"},
      {"Conducente supplementare:", "Anna Bianchi"},
      {"Questioni in sospeso:", "Deposito da restituire"},
      // A typed text is printed as typed, never read as an expression.
      {"Note:", "[DATE] <b>cliente</b> € 5"},
  };
  const PreparedReport& report = printed();
  ASSERT_EQ(report.pages.size(), 1);
  EXPECT_EQ(report.pages[0].size, QSizeF(210, 297));
  EXPECT_EQ(report.lines(QStringLiteral("txtTitolo")), QStringList{"SCHEDA ANAGRAFICA CLIENTE"});
  // Rows count from 1 and the table from 0. With "titCampo" CardRow reads the label of a row,
  // without it the value.
  for (int n = 1; n <= 24; ++n) {
    EXPECT_EQ(CardRow(report, n, "titCampo"), QString::fromUtf8(expected[n - 1][0])) << "row " << n;
    EXPECT_EQ(CardRow(report, n), QString::fromUtf8(expected[n - 1][1])) << "row " << n;
  }
  EXPECT_EQ(report.lines(QStringLiteral("txtCalce")), QStringList{kTimestamp});
  EXPECT_TRUE(desktop.previewed.isEmpty());
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(CustomerCardTest, JoinedRowsKeepTheirSeparatorsWhenAPartIsEmpty) {
  // Blank card first, then the cases that leave one part of a joined row empty.
  ASSERT_TRUE(PrintCustomerCard());
  // A reference into the list of printouts, so it is read before the loop below prints again and
  // adds to that list.
  const PreparedReport& blank = desktop.printed.last();
  // The fixed parts of a joined row are printed even when both texts are empty. Rows 1, 3 and 7
  // keep the blank between their parts, and row 16 keeps "N. " followed by "  -  Scadenza: ".
  const QString blankRows[24] = {" ",
                                 "",
                                 " ",
                                 "",
                                 "",
                                 "",
                                 " ",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "N.   -  Scadenza: ",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "  -  Scadenza: ",
                                 "",
                                 "",
                                 ""};
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(CardRow(blank, n), blankRows[n - 1]) << "row " << n;

  const struct {
    const char* component;
    const char* text;
    int row;
    const char* printed;
  } cases[] = {
      {"txtCognome", "Rossi", 1, "Rossi "},
      {"txtProvRes", "MI", 7, " MI"},
      {"txtScadeCarta", " 05/26 ", 16, "N.   -  Scadenza: 05/26"},
      {"txtDataRil", "01/01/2020", 21, "01/01/2020  -  Scadenza: "},
  };
  // The editor is not cleared between cases, so earlier texts stay in the card. This works because
  // the cases touch different rows; a second case for the same row would also print the first
  // one's text.
  for (const auto& c : cases) {
    editor.set(c.component, QString::fromUtf8(c.text));
    ASSERT_TRUE(PrintCustomerCard());
    EXPECT_EQ(CardRow(desktop.printed.last(), c.row), QString::fromUtf8(c.printed)) << c.component;
  }
}

TEST_F(CustomerCardTest, PreviewShowsTheSameCard) {
  editor.set("txtCognome", QStringLiteral("Verdi"));
  ASSERT_TRUE(PreviewCustomerCard());
  // Asserted before the first preview is read by index. The name row ends in a blank because the
  // first name is left empty.
  ASSERT_EQ(desktop.previewed.size(), 1);
  EXPECT_TRUE(desktop.printed.isEmpty());
  EXPECT_EQ(CardRow(desktop.previewed[0], 1), QStringLiteral("Verdi "));
  EXPECT_EQ(desktop.previewed[0].lines(QStringLiteral("txtCalce")), QStringList{kTimestamp});
}

TEST_F(CustomerCardTest, FailedPrintOrPreviewIsReportedWithItsReason) {
  desktop.printFailure = QStringLiteral("la stampante \"Ufficio\" non risponde.");
  desktop.previewFailure = QStringLiteral("memoria esaurita.");
  editor.set("txtCognome", QStringLiteral("Verdi"));

  EXPECT_FALSE(PrintCustomerCard());
  EXPECT_FALSE(PreviewCustomerCard());

  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[0].text, PrintFailureMessage(desktop.printFailure));
  // The expected text above is built by the same function that words the message, so this line
  // checks separately that the reason really appears in it.
  EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("non risponde")));
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[1].text, PreviewFailureMessage(desktop.previewFailure));
  // A failed ending must leave the editor's text as it was typed.
  EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("txtCognome"))->text(),
            QStringLiteral("Verdi"));
}

TEST_F(CustomerCardTest, PdfIsWrittenThenOfferedForOpening) {
  const QString path = folder.file(QStringLiteral("Cliente.pdf"));
  ASSERT_TRUE(WriteFileBytes(path, "an older file"));
  // One answer is used up by each question: Yes for the first export, No for the second. If an
  // export asked anything more, such as whether to replace the file, the answers would shift and
  // the message counts below would not hold.
  desktop.answers = {BoxAnswer::Yes, BoxAnswer::No};

  ASSERT_TRUE(ExportCustomerCardPdf());
  EXPECT_TRUE(ReadFileBytes(path).startsWith("%PDF-"));
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Confirm);
  EXPECT_EQ(desktop.messages[0].text,
            QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                           "Si vuole aprire il file?"));
  // The path is handed over in double quotes, which keeps a path with blanks in one piece.
  EXPECT_EQ(desktop.opened, QStringList{QLatin1Char('"') + path + QLatin1Char('"')});

  // A second export replaces the file without a question; No leaves it closed.
  ASSERT_TRUE(WriteFileBytes(path, "stale"));
  ASSERT_TRUE(ExportCustomerCardPdf());
  EXPECT_TRUE(ReadFileBytes(path).startsWith("%PDF-"));
  EXPECT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(CustomerCardTest, PdfThatCannotBeWrittenIsReportedAndNothingIsOpened) {
  // A folder in the file's place: no user, not even the administrator, can write the file.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Cliente.pdf")));

  EXPECT_FALSE(ExportCustomerCardPdf());

  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  // Just the fixed beginning is compared, since the reason after "Motivo: " depends on the system.
  // The file name must still appear somewhere in the message.
  EXPECT_TRUE(desktop.messages[0].text.startsWith(
      QStringLiteral("Attenzione: non è stato possibile creare il file PDF.\r\n\r\nMotivo: ")));
  EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("Cliente.pdf")));
  EXPECT_TRUE(desktop.opened.isEmpty());
  // The failed export must not remove or replace what stands in the file's place.
  EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Cliente.pdf"))).isDir());
}

}  // namespace
