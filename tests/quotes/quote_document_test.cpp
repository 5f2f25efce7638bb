// The quote document: the template's rows from one description, what the print, preview and
// PDF windows fill from the editor, and "Preventivo.pdf" as a reader sees it.
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "common/report.h"
#include "quote_window.h"
#include "quotes/frm_anteprima_prev.h"
#include "quotes/frm_crea_pdf_prev.h"
#include "quotes/frm_stampa_prev.h"
#include "support/result_list_driver.h"

namespace {

// Checks a quote on paper from three sides: the row objects the template expands to, the pages
// that reach the test desktop from the print and preview windows, and the bytes of the PDF written
// to disk. The fixture fills the editor first; each window test then sets a callback, clicks a
// command and works the dialog inside that callback, so what must be judged while the dialog is
// open is recorded there. Tool runs an outside program for the PDF checks and yields nothing when
// it cannot start or needs over 60 seconds; its exit code is not looked at.
std::optional<QByteArray> Tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted() || !process.waitForFinished(60000)) return std::nullopt;
  return process.readAllStandardOutput();
}

// Three rows are enough to pin the rule top = 88 + 5 * (row - 1): row 1 sits at 88, row 2 at 93
// and row 30 at 233, while left, width, alignment and font size stay the same down a column.
TEST(QuoteTemplate, RowObjectsRepeatFromOneDescription) {
  QString error;
  const Report report = LoadReport(QStringLiteral("preventivo"), &error);
  ASSERT_TRUE(report.isValid()) << error.toStdString();
  EXPECT_EQ(report.name, "Preventivo");
  Report r = report;
  const struct {
    const char* prefix;
    double left;
    double width;
    HAlign align;
  } columns[] = {
      {"txtQuant", 4.0, 13.0, HAlign::Center},        {"txtCodice", 19.0, 39.0, HAlign::Left},
      {"txtDesc", 60.0, 75.0, HAlign::Left},          {"txtPrezzo", 137.0, 17.0, HAlign::Right},
      {"txtPercSconto", 156.0, 11.0, HAlign::Center}, {"txtImporto", 169.0, 17.2, HAlign::Right}};
  for (const auto& c : columns)
    for (int row : {1, 2, 30}) {
      // The row number is padded to two digits, so row 1 is looked up as "txtQuant01" and row 30
      // as "txtQuant30".
      const QString name =
          QString::fromUtf8(c.prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
      const ReportObject* o = r.findObject(name);
      ASSERT_NE(o, nullptr) << name.toStdString();
      EXPECT_DOUBLE_EQ(o->top, 88.0 + 5.0 * (row - 1)) << name.toStdString();
      EXPECT_DOUBLE_EQ(o->left, c.left);
      EXPECT_DOUBLE_EQ(o->width, c.width);
      EXPECT_EQ(o->halign, c.align);
      EXPECT_DOUBLE_EQ(o->font.size, 8);
    }
  // The repetition ends at row 30, and the pattern name with its number signs must not survive as
  // an object of its own.
  EXPECT_EQ(r.findObject(QStringLiteral("txtQuant31")), nullptr);
  EXPECT_EQ(r.findObject(QStringLiteral("txtQuant##")), nullptr);
  EXPECT_EQ(r.findObject(QStringLiteral("titTotFattura"))->text(), "TOT. PREVENTIVO");

  // A repeated object whose name has no number signs would give three objects the same name.
  const QByteArray bad = R"({"name": "x", "bands": [{"name": "b", "objects": [
      {"name": "senzaNumero", "kind": "text", "repeat": {"count": 3, "step": 5}}]}]})";
  QString why;
  // Holds when the report is invalid or a reason was given. The && runs the parser first, so the
  // reason is already filled in when it is read.
  EXPECT_FALSE(ParseReport(bad, &why).isValid() && why.isEmpty());
}

class QuoteDocumentTest : public QuoteWindowTest {
 protected:
  // The base set-up comes first because it provides the window the clicks and values go to.
  // "cmdNuovo" precedes the values because a new quote empties customer, rows and totals.
  void SetUp() override {
    QuoteWindowTest::SetUp();
    click("cmdNuovo");
    // Several values probe the printing: blanks around the number, an empty province and tax data
    // that leave bare labels, and square brackets in the note that must come out as plain text.
    const std::pair<const char*, const char*> values[] = {
        {"txtNumFatt", " 12 "},
        {"txtData", "05/03/2026"},
        {"txtDitta", "MOVIRA SRL"},
        {"txtViaDitta", "Via Roma 1"},
        {"txtCapDitta", "06100"},
        {"txtCittaDitta", "Perugia"},
        {"txtProvDitta", ""},
        {"txtIvaDitta", ""},
        {"txtCodFiscDitta", ""},
        {"txtCliente", "ROSSI MARIO"},
        {"txtCodFiscCliente", "RSSMRA80A01H501U"},
        {"txtIvaCliente", ""},
        {"txtPagamento", "Bonifico"},
        {"txtNote", "[nota]"},
        {"memTarga", "AB123CD"},
    };
    for (const auto& [name, value] : values) set(name, value);
    // 2 x 10,50 is 21,00, and the 10% discount leaves 18,90.
    setRow(1, "2", "10,50", "10");
    set("txtDesc01", "Noleggio furgone");
    // Row 2 adds 100,00, so the taxable sum is 118,90; VAT at 22% is 26,16 and the total 145,06.
    setRow(2, "1", "100");
    set("txtDesc02", QString(90, u'D'));
    set("txtPercIva", "22");
    // The computation must run before the price of row 5 is set, otherwise that row would no
    // longer show a price without an amount.
    click("cmdCalcola");
    setRow(3, "", "");
    set("txtPrezzo05", "5,00");  // not computed again: printed as it stands
  }
  // The callback has to be in place before the click, since the dialog opens and is worked during
  // it. It is removed afterwards because it holds a reference to act, which is gone once this call
  // returns.
  void runFromEditor(const char* command, const std::function<void(QDialog&)>& act) {
    desktop.onModal = [&](QDialog& d) { act(d); };
    click(command);
    desktop.onModal = nullptr;
  }
  // The print, preview and PDF windows use the same name for their action button, so one helper
  // serves all three.
  void pressAction(QDialog& d) {
    QTest::mouseClick(Part<QPushButton>(d, "btnStampa"), Qt::LeftButton);
  }
};

TEST_F(QuoteDocumentTest, PrintFillsEveryObjectFromTheEditorAsItStands) {
  runFromEditor("cmdStampa", [&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmStampaPrev");
    EXPECT_EQ(d.windowTitle(), " Stampa scheda");
    pressAction(d);
  });
  // The count is asserted, not just expected, because the next line takes element 0.
  ASSERT_EQ(desktop.printed.size(), 1);
  const PreparedReport& page = desktop.printed[0];
  ASSERT_EQ(page.pages.size(), 1);
  // Entries are joined with a bar, so a second entry under the same name would show in the
  // comparison instead of passing unseen.
  auto line = [&](const char* name) { return page.lines(QString::fromUtf8(name)).join('|'); };
  // Labels differ when their value is empty: the issuer's "P.IVA:" and "C.F." stay, while the
  // customer's VAT line disappears altogether. The number loses its outer blanks, and row 5 prints
  // its price with no amount beside it.
  const std::pair<const char*, QString> expected[] = {
      {"txtNumFatt", "Preventivo n. 12"},
      {"txtData", "Data emissione:  05/03/2026"},
      {"txtCittaDitta", "06100 Perugia "},
      {"txtIvaDitta", "P.IVA:   C.F. "},
      {"txtCittaCliente", "  "},
      {"txtCodFiscCliente", "C.F. RSSMRA80A01H501U"},
      {"txtIvaCliente", ""},
      {"txtPagamento", "Pagamento: Bonifico"},
      {"txtBanca", "Banca d'appoggio: "},
      {"txtNote", "Note: [nota]"},
      {"txtQuant01", "2"},
      {"txtDesc01", "Noleggio furgone"},
      {"txtImporto01", "18,90"},
      {"txtImporto02", "100,00"},
      {"txtQuant03", ""},
      {"txtPrezzo05", "5,00"},
      {"txtImporto05", ""},
      {"txtPercIva", "22"},
      {"txtTotFattura", "145,06"},
      {"txtTarga", "Targa:  AB123CD"},
      {"txtVeicolo", "Tipo veicolo:  "},
      {"titPrivacy",
       "I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy "
       "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(line(name), text) << name;
  const QList<const PreparedItem*> logo = page.items(QStringLiteral("imgLogo"));
  ASSERT_EQ(logo.size(), 1);
  EXPECT_FALSE(logo[0]->picture.isNull()) << "the built-in picture without Logo.bmp";
  // The page says "12", yet the field keeps its blanks: trimming is done on the way to the page
  // only.
  EXPECT_EQ(text("txtNumFatt"), " 12 ") << "nothing is written back";
}

// Two dialogs in one test: the preview must land in the previewed list only, and a cancelled PDF
// window must leave no file behind.
TEST_F(QuoteDocumentTest, PreviewShowsTheSamePageAndAnnullaDoesNothing) {
  runFromEditor("cmdAnteprima", [&](QDialog& d) { pressAction(d); });
  ASSERT_EQ(desktop.previewed.size(), 1);
  EXPECT_EQ(desktop.previewed[0].lines(QStringLiteral("txtImporto01")), QStringList{"18,90"});
  runFromEditor("cmdPDF", [&](QDialog& d) { Press(d, "btnAnnulla"); });
  EXPECT_FALSE(QFile::exists(folder.file("Preventivo.pdf")));
  EXPECT_TRUE(desktop.printed.isEmpty());
}

// The two answers are used up in order. After the first write the answer No leaves the window open
// and opens nothing; after the second, Yes opens the file.
TEST_F(QuoteDocumentTest, PdfIsWrittenAndTheWindowStaysOnNo) {
  const QString path = folder.file("Preventivo.pdf");
  // Counts the presses that ran to their end, so a callback that never ran or broke off cannot
  // pass unnoticed.
  int pressed = 0;
  bool stillOpen = false;
  desktop.answers = {BoxAnswer::No, BoxAnswer::Yes};
  runFromEditor("cmdPDF", [&](QDialog& d) {
    pressAction(d);
    ++pressed;
    // Visibility has to be read between the two presses, while the dialog is still being worked.
    stillOpen = d.isVisible();
    EXPECT_TRUE(desktop.opened.isEmpty());
    pressAction(d);
    ++pressed;
  });
  EXPECT_EQ(pressed, 2);
  EXPECT_TRUE(stillOpen) << "No keeps the window";
  // The path is handed over within double quotes, and just once although the file was written
  // twice.
  EXPECT_EQ(desktop.opened, QStringList{QLatin1Char('"') + path + QLatin1Char('"')});
  const QByteArray bytes = ReadFileBytes(path);
  ASSERT_TRUE(bytes.startsWith("%PDF-"));
  // The text searches below read the raw bytes, which works only while the content streams are not
  // compressed.
  EXPECT_FALSE(bytes.contains("/FlateDecode"));
  EXPECT_TRUE(bytes.contains("(Preventivo n. 12)"));
  // The writer escapes the slashes of the date.
  EXPECT_TRUE(bytes.contains(R"((Data emissione:  05\05703\0572026))"));
  EXPECT_TRUE(bytes.contains("(18,90)"));
  EXPECT_TRUE(bytes.contains("(145,06)"));

  // Optional output for looking at by eye: with this variable set, the PDF and a picture of the
  // editor are left in that folder.
  const QString look = QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR"));
  if (!look.isEmpty()) {
    // QFile::copy refuses to replace an existing file, so the copy of an earlier run has to go
    // first.
    QFile::remove(look + QStringLiteral("/Preventivo.pdf"));
    QFile::copy(path, look + QStringLiteral("/Preventivo.pdf"));
    editorWindow->grab().save(look + QStringLiteral("/preventivi.png"));
  }
  // Without pdfinfo the test ends here as skipped; the checks on the raw bytes have already run by
  // then.
  const auto info = Tool(QStringLiteral("pdfinfo"), {path});
  if (!info) GTEST_SKIP() << "poppler-utils are not installed";
  const QString text = QString::fromUtf8(*info);
  // The line break closing most patterns makes sure nothing follows the value. The page size is A4
  // in points, with the last decimals left open.
  for (const char* line : {"Title:\\s+Preventivo\\n", "Subject:\\s+Preventivo\\n",
                           "Author:\\s+FastReport\\n", "Creator:\\s+Quarzolo\\n", "Pages:\\s+1\\n",
                           "Page size:\\s+595.27\\d* x 841.8\\d* pts \\(A4\\)"})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(line)))) << line;
  // The final "-" sends the text to standard output, where Tool collects it. If pdftotext fails to
  // run, the empty text makes the next two checks fail.
  const QString words = QString::fromUtf8(
      Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
          .value_or(""));
  EXPECT_TRUE(words.contains(QStringLiteral("TOT. PREVENTIVO")));
  EXPECT_TRUE(words.contains(QStringLiteral("Noleggio furgone")));
  // The description was entered as 90 letters D, so an unbroken run of 80 would mean it ran past
  // its column.
  EXPECT_FALSE(words.contains(QString(80, u'D'))) << "a long description is cut at its column";
}

TEST_F(QuoteDocumentTest, APdfThatCannotBeWrittenIsReportedAndTheWindowStays) {
  // A folder that already bears the file's name makes writing the PDF fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Preventivo.pdf")));
  bool stillOpen = false;
  runFromEditor("cmdPDF", [&](QDialog& d) {
    pressAction(d);
    stillOpen = d.isVisible();
    // The window is still open after the failure, so it is closed by its cancel button to let the
    // modal call end.
    Press(d, "btnAnnulla");
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_TRUE(desktop.opened.isEmpty());
}

}  // namespace

namespace {

TEST(QuoteTemplate, TheLogoKeepsItsProportionsFromTheTopLeftCorner) {
  Report report = LoadReport(QStringLiteral("preventivo"));
  // The pointer leads into the report itself, so the picture set through it is the one prepare()
  // lays out.
  ReportObject* logo = report.findObject(QStringLiteral("imgLogo"));
  ASSERT_NE(logo, nullptr);
  logo->picture = QImage(200, 100, QImage::Format_RGB32);  // wider than its 77 x 38 box
  const PreparedReport prepared = report.prepare();
  const QList<const PreparedItem*> items = prepared.items(QStringLiteral("imgLogo"));
  ASSERT_EQ(items.size(), 1);
  const QRectF box = items[0]->rect;
  const QRectF drawn = items[0]->pictureRect();
  EXPECT_DOUBLE_EQ(drawn.left(), box.left());
  EXPECT_DOUBLE_EQ(drawn.top(), box.top());
  // The smaller scale wins: 77/200 is 0.385 and 38/100 is 0.38, so the picture is drawn 76 x 38
  // and one unit of width stays free on the right.
  EXPECT_NEAR(drawn.width(), 76.0, 0.01);
  EXPECT_NEAR(drawn.height(), 38.0, 0.01);
}

}  // namespace
