// The vehicle card "SCHEDA AUTOMEZZO" as the fleet editor prints, previews and saves it:
// every row from the components as they stand, and the file "Automezzo.pdf" as other
// programs read it.
#include "fleet/vehicle_card.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "fleet_window.h"
#include "reports/report_test_support.h"
#include "support/card_rows.h"

namespace {

// Fills the editor's components, then prints, previews or exports the vehicle card and reads the
// result back. Printed and previewed reports are caught in separate lists of the desktop object
// and read row by row, while the PDF tests open the written file both through the poppler tools
// and as raw bytes. The labels below are the expected ones in card order: the row tests take row n
// from index n - 1, and the PDF test uses them to check the order from top to bottom.
const char* const kLabels[24] = {
    "Tipo veicolo:",
    "Marca e modello:",
    "Colore:",
    "Alimentazione:",
    "Targa:",
    "Impianti e accessori:",
    "Telaio:",
    "Data immatricolazione:",
    "Cilindrata:",
    "Cavalli fiscali / kW:",
    "Data acquisto:",
    "Apparato Telepass:",
    "Numero posti:",
    "Tessera Viacard:",
    "Km al litro:",
    "Pneumatici:",
    "Compatibilità ambientale:",
    "Compagnia assicurazione:",
    "Incidenti subiti:",
    "Stato veicolo:",
    "Proprietario o responsabile:",
    "Codice fiscale:",
    "Telefono preferenziale:",
    "Note:",
};

class VehicleCardTest : public FleetWindowTest {
 protected:
  // The reference points into desktop.printed, and another print may move that list's items, so
  // finish with one report before printing the next. The check inside is an EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  const PreparedReport& printNow() {
    EXPECT_TRUE(PrintVehicleCard());
    return desktop.printed.last();
  }

  FixedClock clock;
};

TEST_F(VehicleCardTest, EveryRowShowsItsLabelAndTheTrimmedComponentsAsTheyStand) {
  // The values of fields that stay off the card are chosen so that they appear in none of its
  // rows, which lets the search for them at the end mean something. The axle count "2" is not
  // searched for, since dates and other rows contain that digit.
  const struct {
    const char* component;
    const char* text;
  } card[] = {
      {"txtVeicolo", " Autovettura "},
      {"txtMarca", "Fiat"},
      {"txtModello", " Panda"},
      {"txtColore", "Blu"},
      {"txtAlimentazione", "GPL"},
      {"txtTarga", "AB123CD"},
      {"txtImpianti", "Clima, radio"},
      {"txtTelaio", "ZFA312"},
      {"txtImmatricolazione", "01/03/2019"},
      {"txtCilindrata", "1242"},
      {"txtCavalli", "51 kW"},
      {"txtDataAcq", "01/02/2020"},
      {"txtPrezzoAcq", "9500"},
      {"txtTelepass", "T-1"},
      {"txtPosti", "5"},
      {"txtPeso", "1,2"},
      {"txtViacard", "V-2"},
      {"txtLitro", "18"},
      {"txtUso", "Noleggio"},
      {"txtPneumatici", "175/65 R14"},
      {"txtAssi", "2"},
      {"txtAmbientale", "Euro 6"},
      {"txtOfficina", "Libretto 123"},
      {"txtCompagnia", "Assicura & C."},
      {"txtIncidenti", "Nessuno"},
      {"txtStato", "Buono"},
      {"txtConducente", "Rossi Mario"},
      {"txtCodFisc", "RSSMRA80A01H501U"},
      {"txtRecapito", "333 1234567"},
      {"txtNote", "[DATE] <b>nota</b> € 5"},
      {"lblFile01", "libretto.pdf"},
  };
  for (const auto& [component, value] : card) set(component, QString::fromUtf8(value));
  chkDisponibile()->setChecked(true);

  const PreparedReport& report = printNow();
  // Two rows join two components each: row 2 is make and model, row 11 is purchase date and price.
  // The parts are trimmed before joining, so "Fiat" and " Panda" give "Fiat Panda" with one blank.
  const char* const values[24] = {"Autovettura", "Fiat Panda", "Blu", "GPL", "AB123CD",
                                  "Clima, radio", "ZFA312", "01/03/2019", "1242", "51 kW",
                                  "01/02/2020  -  Prezzo: 9500", "T-1", "5", "V-2", "18",
                                  "175/65 R14", "Euro 6", "Assicura & C.", "Nessuno", "Buono",
                                  "Rossi Mario", "RSSMRA80A01H501U", "333 1234567",
                                  // A typed text is printed as typed, never read as an expression.
                                  "[DATE] <b>nota</b> € 5"};
  ASSERT_EQ(report.pages.size(), 1);
  // A4 upright, in millimetres.
  EXPECT_EQ(report.pages[0].size, QSizeF(210, 297));
  EXPECT_EQ(report.lines("txtTitolo"), QStringList{"SCHEDA AUTOMEZZO"});
  for (int n = 1; n <= 24; ++n) {
    EXPECT_EQ(CardRow(report, n, "titCampo"), QString::fromUtf8(kLabels[n - 1])) << "row " << n;
    EXPECT_EQ(CardRow(report, n), QString::fromUtf8(values[n - 1])) << "row " << n;
  }
  EXPECT_EQ(report.lines("txtCalce"), QStringList{kTimestamp});
  // Weight, use, axles, documents, availability and attachments are not on the card.
  for (const PreparedItem& item : report.pages[0].items)
    for (const QString& line : item.lines)
      for (const char* absent : {"1,2", "Noleggio", "Libretto 123", "libretto.pdf", "Sì"})
        EXPECT_FALSE(line.contains(QString::fromUtf8(absent))) << line.toStdString();
  EXPECT_FALSE(QFile::exists(archivePath()));  // the archive is not read or written
}

TEST_F(VehicleCardTest, JoinedRowsKeepTheirSeparatorsWhenAPartIsEmpty) {
  const PreparedReport& blank = printNow();
  for (int n = 1; n <= 24; ++n) {
    // With nothing filled in, row 2 is the lone blank between make and model, and row 11 is its
    // separator with the price caption.
    const QString expected = n == 2 ? " " : n == 11 ? "  -  Prezzo: " : "";
    EXPECT_EQ(CardRow(blank, n), expected) << "row " << n;
    EXPECT_EQ(CardRow(blank, n, "titCampo"), QString::fromUtf8(kLabels[n - 1])) << "row " << n;
  }
  // The cases build on each other, because what one sets stays for the next: " AB " alone prints
  // "AB ", then "CD" makes it "AB CD". Changing their order changes the expected texts.
  const struct {
    const char* component;
    const char* text;
    int row;
    const char* printed;
  } cases[] = {
      {"txtMarca", " AB ", 2, "AB "},
      {"txtModello", "CD", 2, "AB CD"},
      {"txtPrezzoAcq", " 9500 ", 11, "  -  Prezzo: 9500"},
      {"txtDataAcq", "01/02/2020", 11, "01/02/2020  -  Prezzo: 9500"},
  };
  for (const auto& c : cases) {
    set(c.component, QString::fromUtf8(c.text));
    EXPECT_EQ(CardRow(printNow(), c.row), QString::fromUtf8(c.printed)) << c.component;
  }
}

TEST_F(VehicleCardTest, TheFocusedFieldsExitRuleRunsBeforeTheCardIsFilled) {
  // The field must hold the focus before the card is asked for, since the rule under test belongs
  // to the focused field. "18 km" holds non-digits, so it turns into "0".
  edit("txtLitro")->setFocus();
  set("txtLitro", "18 km");
  ASSERT_TRUE(PreviewVehicleCard());
  ASSERT_EQ(desktop.previewed.size(), 1);
  EXPECT_TRUE(desktop.printed.isEmpty());
  EXPECT_EQ(CardRow(desktop.previewed[0], 15), "0");
  // The rule changes the editor's field itself, not just the value on the card.
  EXPECT_EQ(text("txtLitro"), "0");
}

class VehicleCardPdfTest : public VehicleCardTest {
 protected:
  QString path() const { return folder.file("Automezzo.pdf"); }
  // The tool's output for the file; `options` go before the file name.
  QString tool(const char* program, QStringList options) {
    options.append(path());
    // Without "-" as output name pdftotext would write a text file beside the PDF instead of its
    // standard output.
    if (QByteArray(program) == "pdftotext") options.append(QStringLiteral("-"));
    const std::optional<QByteArray> out = RunTool(QString::fromUtf8(program), options);
    // ADD_FAILURE records the failure and goes on, as a function returning a value needs. The
    // caller then gets an empty text, so its own searches fail as well.
    if (!out) ADD_FAILURE() << program << " is not installed (poppler-utils)";
    return QString::fromUtf8(out.value_or(QByteArray()));
  }
};

TEST_F(VehicleCardPdfTest, TheFileCarriesTheCardsInformationAndItsTextsUncompressed) {
  set("txtVeicolo", "Autovettura");
  set("txtMarca", "Citroën");
  set("txtModello", "C3");
  set("txtDataAcq", "01/02/2020");
  set("txtPrezzoAcq", "9500");
  set("txtAlimentazione", "Elettricità");
  set("txtNote", "Cauzione € 100");
  // Answers the question whether to open the finished file.
  desktop.answers = {BoxAnswer::No};
  ASSERT_TRUE(ExportVehicleCardPdf());
  // An aid for looking at the card by eye: with MOVIRA_LOOK_DIR set, the page is also drawn as a
  // PNG at 80 dpi in that folder. The tool's result is ignored, so this cannot fail the test.
  const QByteArray look = qgetenv("MOVIRA_LOOK_DIR");
  if (!look.isEmpty())
    RunTool("pdftoppm", {"-r", "80", "-png", path(), QString::fromLocal8Bit(look) + "/automezzo"});

  const QString info = tool("pdfinfo", {});
  // The page size is A4 in points: 210 mm / 25.4 * 72 is about 595.28 and 297 mm about 841.89,
  // with the last decimals left open.
  for (const char* line :
       {"Title:\\s+Scheda informativa\\n", "Subject:\\s+Scheda informativa\\n",
        "Author:\\s+Quarzolo\\n", "Creator:\\s+Quarzolo\\n", "Pages:\\s+1\\n",
        "Encrypted:\\s+no\\n", "Page size:\\s+595.27\\d* x 841.8\\d* pts \\(A4\\)"})
    EXPECT_TRUE(info.contains(QRegularExpression(QString::fromUtf8(line)))) << line << "\n"
                                                                            << info.toStdString();
  const QByteArray bytes = ReadFileBytes(path());
  // The searches in the raw bytes, here and further down, depend on this: in a compressed stream
  // the texts could not be found.
  EXPECT_FALSE(bytes.contains("/FlateDecode"));
  // The inner parentheses are the PDF's own string delimiters, and \340 is the octal code of "à",
  // 0xE0.
  EXPECT_TRUE(bytes.contains(R"((Elettricit\340))"));  // Windows-1252 in the page itself

  const QString text = tool("pdftotext", {"-layout"});
  for (const QString& expected :
       {QStringLiteral("SCHEDA AUTOMEZZO"), QStringLiteral("Marca e modello:"),
        QStringLiteral("Citroën C3"), QStringLiteral("Prezzo: 9500"),
        QStringLiteral("Compatibilità ambientale:"), QStringLiteral("Cauzione € 100"), kTimestamp})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
  // The layout tool may show the two blanks on each side of the hyphen as one.
  EXPECT_TRUE(text.contains(QRegularExpression("Data acquisto:\\s+01/02/2020 +- +Prezzo: 9500")));
  // In the page itself the separator keeps both its blanks ("/" is written as \057).
  EXPECT_TRUE(bytes.contains(R"((01\05702\0572020  -  Prezzo: 9500))"));
  // The labels stand in the card's order, top to bottom.
  qsizetype at = 0;
  // Each search starts where the previous label was found, so a label that stands only above it
  // gives -1 and fails. The max keeps the place after a miss; a start of -1 would search from the
  // last character.
  for (const char* label : kLabels) {
    const qsizetype next = text.indexOf(QString::fromUtf8(label), at);
    EXPECT_GE(next, at) << label;
    at = std::max(at, next);
  }
}

TEST_F(VehicleCardPdfTest, AnExistingFileIsReplacedWithoutAQuestionAndNoLeavesItClosed) {
  ASSERT_TRUE(WriteFileBytes(path(), "an older file"));
  // One answer for each export, in order: the first leaves the file closed, the second opens it. A
  // question about replacing the file would use up an answer and show up in the message count.
  desktop.answers = {BoxAnswer::No, BoxAnswer::Yes};
  set("txtTarga", "AB123CD");

  ASSERT_TRUE(ExportVehicleCardPdf());
  EXPECT_TRUE(ReadFileBytes(path()).startsWith("%PDF-"));
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Confirm);
  EXPECT_EQ(desktop.messages[0].text,
            QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                           "Si vuole aprire il file?"));
  EXPECT_TRUE(desktop.opened.isEmpty());

  ASSERT_TRUE(WriteFileBytes(path(), "stale"));
  ASSERT_TRUE(ExportVehicleCardPdf());
  EXPECT_TRUE(ReadFileBytes(path()).startsWith("%PDF-"));
  // The messages are not cleared between the exports, so one question each makes two.
  EXPECT_EQ(desktop.messages.size(), 2);
  // The double quotes around the path are part of what is handed over for opening.
  EXPECT_EQ(desktop.opened, QStringList{QLatin1Char('"') + path() + QLatin1Char('"')});
}

TEST_F(VehicleCardPdfTest, AFileThatCannotBeWrittenIsReportedAndTheCardStays) {
  // A folder that already bears the file's name makes writing fail without relying on file
  // permissions.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Automezzo.pdf"));
  set("txtTarga", "AB123CD");
  EXPECT_FALSE(ExportVehicleCardPdf());
  // The error is the sole message: after a failed export there is no question about opening the
  // file.
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_TRUE(desktop.messages[0].text.contains("Automezzo.pdf"));
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_EQ(text("txtTarga"), "AB123CD");
}

}  // namespace
