// The open year's documents exported to "DDT.xls", and the document printed, previewed and
// written to "DDT.pdf" from what the editor shows.
#include <QDir>
#include <QLineF>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include "common/report.h"
#include "common/ui/dialogs/help.h"
#include "ddt_window.h"
#include "support/archive_records.h"
#include "support/export_sheet.h"
#include "support/libreoffice.h"
#include "support/result_list_driver.h"
#include "transport_docs/ddt_record.h"
#include "transport_docs/frm_exp_ddt.h"

namespace {

// Gives the program's standard output, or nullopt when it cannot be started or is still running
// after 60 seconds. The exit code is not looked at, so a tool that starts and then fails still
// returns whatever it printed, possibly nothing.
std::optional<QByteArray> Tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted() || !process.waitForFinished(60000)) return std::nullopt;
  return process.readAllStandardOutput();
}

class DdtExportTest : public DdtWindowTest {
 protected:
  // The handler has to be in place before the click, since that click brings up the export window.
  // It is cleared afterwards so that a later modal window does not run a callback whose captures
  // belong to this call.
  void exportFromEditor(const std::function<void(TfrmExpDDT&)>& use) {
    WhileShown<TfrmExpDDT>(desktop, use);
    click("cmdEsporta");
    desktop.onModal = nullptr;
  }
  QByteArray file() { return ReadFileBytes(folder.file("DDT.xls")); }
};

TEST_F(DdtExportTest, OneRowPerDocumentAndTheEditedColumnsReachTheFileOnly) {
  AppendToArchive(archivePath(), kDdtRecordSize,
                  {RecordOf(TDdtRecord, {{"NumFatt", "12"},
                                         {"Data", "05/03/2026"},
                                         {"Cliente", "ROSSI MARIO"},
                                         {"CapCliente", "00184"},
                                         {"TotImponibile", "1000,00"},
                                         {"PercIva", "22"},
                                         {"TotFattura", "1220,00"},
                                         {"Saldata", "No"},
                                         {"Vettore", "non esportato"}}),
                   RecordOf(TDdtRecord, {{"NumFatt", "13"}, {"Saldata", "Sì"}})});
  // Taken before the window opens, so that the comparison after the export shows that cells edited
  // in the grid do not reach the archive.
  const QByteArray before = archive();
  exportFromEditor([&](TfrmExpDDT& w) {
    EXPECT_EQ(w.windowTitle(), " Esporta archivio Documenti di Trasporto in Microsoft Excel");
    ASSERT_EQ(w.grid()->model()->rowCount(), 2);
    const QStringList first = GridRow(w, 0);
    // The grid has 26 columns and the file 25. Grid column 0 is not exported, so grid column n
    // becomes sheet column n - 1: the flag in grid column 25 is read back below at sheet index 24.
    ASSERT_EQ(first.size(), 26);
    EXPECT_EQ(first[1], "12");
    EXPECT_EQ(first[25], "No");
    // The same column is headed "TOTALE NDC" on screen and "TOTALE DDT" in the file, where it is
    // sheet index 22, so the two headings are checked separately.
    EXPECT_EQ(w.grid()->model()->headerData(23, Qt::Horizontal).toString(), "TOTALE NDC");
    // Columns 20 to 25 take typing; what is typed goes into the file only.
    QAbstractItemModel* model = w.grid()->model();
    EXPECT_FALSE(model->flags(model->index(0, 19)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, 25)) & Qt::ItemIsEditable);
    // This document was stored with "No", so a "Sì" in its exported row can only come from this
    // edit.
    model->setData(model->index(0, 25), QStringLiteral("Sì"));
    model->setData(model->index(1, 24), QStringLiteral("consegna parziale"));
    w.cmdEsportaClick();
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
  });
  EXPECT_EQ(archive(), before);
  const QByteArray bytes = file();
  EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo DDT</x:Name>"));
  EXPECT_TRUE(bytes.contains("width=160>DDT n.</td>"));
  EXPECT_TRUE(bytes.contains("width=150>TOTALE DDT</td>"));
  EXPECT_TRUE(bytes.contains("width=100>Consegnato</td>"));
  EXPECT_TRUE(bytes.contains("width=70>CAP</td>"));
  EXPECT_FALSE(bytes.contains("non esportato"));
  // One heading row plus one row for each of the two documents.
  EXPECT_EQ(bytes.count("<tr>"), 3);

  // The byte checks above need no office program; only this second reading is skipped when
  // LibreOffice is absent.
  const auto sheet = SheetAsLibreOfficeReadsIt(folder.file("DDT.xls"));
  if (!sheet) GTEST_SKIP() << "LibreOffice is not installed";
  ASSERT_EQ(sheet->size(), 3);
  ASSERT_EQ(sheet->at(1).size(), 25);
  EXPECT_EQ(sheet->at(0).at(22), "TOTALE DDT");
  EXPECT_EQ(sheet->at(1).at(0), "12");
  // The leading zeros survive only if the cell is read as text; taken as a number, 00184 would
  // come back as 184.
  EXPECT_EQ(sheet->at(1).at(8), "00184");
  EXPECT_EQ(sheet->at(1).at(22), "1220,00");
  EXPECT_EQ(sheet->at(1).at(24), "Sì");
  EXPECT_EQ(sheet->at(2).at(23), "consegna parziale");
}

TEST_F(DdtExportTest, AYearWithoutFileExportsTenEmptyRows) {
  set("lblFile", folder.file("2030.ddt"));
  exportFromEditor([&](TfrmExpDDT& w) {
    EXPECT_EQ(w.grid()->model()->rowCount(), 10);
    w.cmdEsportaClick();
  });
  EXPECT_TRUE(QFile::exists(folder.file("2030.ddt")));
  // The ten blank rows are exported like filled ones: with the heading that makes 11 rows, and 11
  // times 25 columns makes 275 cells.
  EXPECT_EQ(file().count("<tr>"), 11);
  EXPECT_EQ(file().count("</td>"), 11 * 25);
}

TEST_F(DdtExportTest, NoToTheQuestionKeepsTheOldFileAndHelpHasItsTopic) {
  ASSERT_TRUE(WriteFileBytes(folder.file("DDT.xls"), "vecchio"));
  // With a DDT.xls already in the folder the export asks first, and this answer has to leave the
  // old seven bytes as they are.
  desktop.answers = {BoxAnswer::No};
  exportFromEditor([&](TfrmExpDDT& w) { w.cmdEsportaClick(); });
  EXPECT_EQ(file(), "vecchio");

  QString title;
  // This handler runs for two windows, one inside the other: first for the export window, where
  // asking for help opens a second dialog, then for that dialog, whose heading it keeps. The type
  // test tells them apart and keeps the help call from repeating itself.
  desktop.onModal = [&](QDialog& shown) {
    if (auto* exp = qobject_cast<TfrmExpDDT*>(&shown))
      exp->cmdGuidaClick();
    else if (auto* heading = shown.findChild<QLabel*>("lblTitolo"))
      title = heading->text();
  };
  ShowOnDemand<TfrmExpDDT>(editorWindow);
  desktop.onModal = nullptr;
  EXPECT_EQ(title, "Esportazione archivio Documenti di Trasporto in Microsoft Excel");
  EXPECT_EQ(HelpParagraphs(HelpTopics::ExpDdt).size(), 3);
  EXPECT_EQ(HelpText(HelpTopics::ExpDdt).size(), 709);
}

class DdtDocumentTest : public DdtWindowTest {
 protected:
  void SetUp() override {
    DdtWindowTest::SetUp();
    click("cmdNuovo");
    const std::pair<const char*, const char*> values[] = {
        {"txtNumFatt", "12"},           {"txtDitta", "MOVIRA SRL"},
        {"txtCapDitta", "06100"},       {"txtCittaDitta", "Perugia"},
        {"txtCliente", "ROSSI MARIO"},  {"txtIvaCliente", "01234567890"},
        {"txtCodFiscCliente", ""},      {"txtNote", "[fragile]"},
        {"memVettore", "Corriere Uno"}, {"memPorto", "Franco"},
    };
    for (const auto& [name, value] : values) set(name, value);
    // Row 1 comes to 2 x 10,50 less 10 %, that is 18,90. Row 12 is exempt, so VAT falls on row 1
    // alone: 22 % of 18,90 is 4,16 when rounded, and 18,90 + 4,16 + 100,00 gives the 123,06
    // expected on the page.
    setRow(1, "2", "10,50", "10");
    set("txtDesc01", "Pneumatici");
    setRow(12, "1", "100");
    checkBox("chkEs12")->setChecked(true);
    checkBox("chkSaldata")->setChecked(true);
    set("txtPercIva", "22");
    click("cmdCalcola");
  }
  // Takes whatever modal dialog the command brings up, without filtering by type, which is why the
  // tests compare objectName where the right window matters.
  void runFromEditor(const char* command, const std::function<void(QDialog&)>& act) {
    desktop.onModal = [&](QDialog& d) { act(d); };
    click(command);
    desktop.onModal = nullptr;
  }
  // The print, preview and PDF windows all have their action on a button named btnStampa, so one
  // helper serves the three.
  void pressAction(QDialog& d) {
    QTest::mouseClick(Part<QPushButton>(d, "btnStampa"), Qt::LeftButton);
  }
};

TEST_F(DdtDocumentTest, PrintFillsTheTemplateFromTheEditorWithoutTheFlags) {
  runFromEditor("cmdStampa", [&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmStampaDDT");
    EXPECT_EQ(d.windowTitle(), " Stampa scheda");
    pressAction(d);
  });
  ASSERT_EQ(desktop.printed.size(), 1);
  const PreparedReport& page = desktop.printed[0];
  ASSERT_EQ(page.pages.size(), 1);
  // An item's lines are joined with a bar, so a text that wrapped onto a second line would show up
  // as a difference.
  auto line = [&](const char* name) { return page.lines(QString::fromUtf8(name)).join('|'); };
  // SetUp never sets the date, so the one expected here is what the editor filled in by itself.
  // Captions stay when their values are empty, as in "P.IVA:   C.F. ", while the customer's empty
  // tax code leaves its item blank. The square brackets of the note must arrive as plain text.
  const std::pair<const char*, QString> expected[] = {
      {"txtNumFatt", "Documento di Trasporto n. 12"},
      {"txtData", "Data emissione:  05/03/2026"},
      {"txtCittaDitta", "06100 Perugia "},
      {"txtIvaDitta", "P.IVA:   C.F. "},
      {"txtCodFiscCliente", ""},
      {"txtIvaCliente", "P.IVA: 01234567890"},
      {"txtNote", "Note: [fragile]"},
      {"txtDesc01", "Pneumatici"},
      {"txtImporto01", "18,90"},
      {"txtQuant12", "1"},
      {"txtImporto12", "100,00"},
      {"txtQuant02", ""},
      {"txtTotFattura", "123,06"},
      {"titTotFattura", "TOT. DDT"},
      {"txtVettore", "Vettore:  Corriere Uno"},
      {"txtCausale", "Causale del trasporto:  "},
      {"txtOraPartenza", "Inizio trasporto:  "},
      {"txtPorto", "Porto:  Franco"},
      {"titFirmaVettore", "FIRMA VETTORE O CONDUCENTE:"},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(line(name), text) << name;
  // Neither the exempt boxes nor the delivered flag are printed.
  for (const PreparedItem& item : page.pages[0].items) {
    EXPECT_FALSE(item.name.startsWith("chk")) << item.name.toStdString();
    EXPECT_FALSE(item.lines.join(' ').contains("Consegnato")) << item.name.toStdString();
  }
}

TEST_F(DdtDocumentTest, PdfIsWrittenReadableAndTheWindowStaysOnNo) {
  const QString path = folder.file("DDT.pdf");
  bool stillOpen = false;
  // One answer for each press of the button below: the first leaves the window open, the second
  // lets it go.
  desktop.answers = {BoxAnswer::No, BoxAnswer::Yes};
  runFromEditor("cmdPDF", [&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmCrea_PDF_DDT");
    pressAction(d);
    // Read between the two presses, because after the second one the window's state no longer
    // tells what the No did.
    stillOpen = d.isVisible();
    pressAction(d);
  });
  EXPECT_TRUE(stillOpen) << "No keeps the window";
  // The list is compared whole, so the file must be opened just once over the two presses, with
  // its path in double quotes.
  EXPECT_EQ(desktop.opened, QStringList{QLatin1Char('"') + path + QLatin1Char('"')});
  const QByteArray bytes = ReadFileBytes(path);
  ASSERT_TRUE(bytes.startsWith("%PDF-"));
  // The searches for plain text below, and PdfStrokes further on, read the page's operators
  // straight from the file; compressed streams would hide them.
  EXPECT_FALSE(bytes.contains("/FlateDecode"));
  EXPECT_TRUE(bytes.contains("(Documento di Trasporto n. 12)"));
  EXPECT_TRUE(bytes.contains("(123,06)"));

  const auto info = Tool(QStringLiteral("pdfinfo"), {path});
  if (!info) GTEST_SKIP() << "poppler-utils are not installed";
  const QString text = QString::fromUtf8(*info);
  for (const char* l : {"Title:\\s+DDT\\n", "Subject:\\s+DDT\\n", "Author:\\s+FastReport\\n",
                        "Creator:\\s+Quarzolo\\n", "Pages:\\s+1\\n"})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(l)))) << l;
  // The final "-" sends the text to standard output, which is what Tool returns. If the program
  // cannot run, the empty text fails the checks that follow.
  const QString words = QString::fromUtf8(
      Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
          .value_or(""));
  EXPECT_TRUE(words.contains(QStringLiteral("TOT. DDT")));
  EXPECT_TRUE(words.contains(QStringLiteral("Pneumatici")));
  EXPECT_TRUE(words.contains(QRegularExpression(QStringLiteral("Porto:\\s+Franco"))));
  EXPECT_FALSE(words.contains(QStringLiteral("Consegnato")));
  // Rendered: the page turns into a picture that is not blank.
  const QString png = folder.file("ddt-page");
  // At 40 dots per inch a page 297 mm high is about 468 pixels, enough to tell a drawn page from a
  // blank one. With -singlefile the picture gets ".png" after the given name and no page number.
  if (Tool(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
            QStringLiteral("-singlefile"), path, png})) {
    QImage rendered(png + QStringLiteral(".png"));
    ASSERT_FALSE(rendered.isNull());
    int inked = 0;
    for (int y = 0; y < rendered.height(); ++y)
      for (int x = 0; x < rendered.width(); ++x)
        if (qGray(rendered.pixel(x, y)) < 128) ++inked;
    // More than half a percent of the pixels must be dark: out of 150,000, at least 751.
    EXPECT_GT(inked, rendered.width() * rendered.height() / 200) << "the page is drawn";
    // When this variable names a folder, the PDF is left there for a person to look at.
    // QFile::copy does not replace an existing file, so an older DDT.pdf in that folder stays.
    const QString look = QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR"));
    if (!look.isEmpty()) QFile::copy(path, look + QStringLiteral("/DDT.pdf"));
  }
}

// The transport block's three rules, in millimetres from the page's top-left corner (the
// template's places and its margins of 10 mm): under the start and delivery times, between the
// carriage terms and the CONAI text, between the carrier's and the recipient's signatures.
struct TransportRule {
  const char* name;
  QLineF at;
};
// Line2 hangs from Line1, both passing through (49.0, 276.2). Line3 starts higher, at 271.2, on
// the full-width rule that the test looks for first.
const TransportRule kTransportRules[] = {
    {"Line1", {13.0, 276.2, 105.0, 276.2}},
    {"Line2", {49.0, 276.2, 49.0, 281.4}},
    {"Line3", {150.5, 271.2, 150.5, 281.4}},
};

// Two lines are the same when both ends agree within the tolerance on each axis, whichever end
// comes first, since a stroke may be drawn in either direction. A longer line that merely covers
// the other does not count.
bool SameLine(const QLineF& a, const QLineF& b, double within) {
  const auto near = [within](QPointF p, QPointF q) {
    return std::abs(p.x() - q.x()) <= within && std::abs(p.y() - q.y()) <= within;
  };
  return (near(a.p1(), b.p1()) && near(a.p2(), b.p2())) ||
         (near(a.p1(), b.p2()) && near(a.p2(), b.p1()));
}

// The straight strokes of the file's page ("x y m", "x y l", "S"), in millimetres from the
// page's top-left corner.
QList<QLineF> PdfStrokes(const QByteArray& pdf, double pageHeightMm) {
  // Matches only a single segment that is stroked at once, so paths with more points or other
  // painting operators are passed over. The word boundary after S keeps longer operators that
  // begin with that letter from matching.
  static const QRegularExpression stroke(
      QStringLiteral("(-?[\\d.]+) (-?[\\d.]+) m\\s+(-?[\\d.]+) (-?[\\d.]+) l\\s+S\\b"));
  // PDF coordinates are in points, 72 to the inch, so one point is about 0.353 mm.
  const double mm = 25.4 / 72;
  QList<QLineF> strokes;
  for (const QRegularExpressionMatch& m : stroke.globalMatch(QString::fromLatin1(pdf))) {
    const auto at = [&](int x, int y) {
      // PDF measures y upwards from the bottom edge, so it is turned over: 73.13 points are 25.8
      // mm, and 297 - 25.8 gives 271.2 mm from the top.
      return QPointF(m.captured(x).toDouble() * mm, pageHeightMm - m.captured(y).toDouble() * mm);
    };
    strokes.append(QLineF(at(1, 2), at(3, 4)));
  }
  return strokes;
}

TEST_F(DdtDocumentTest, PrintPreviewAndPdfRuleTheTransportBlockAsDesigned) {
  runFromEditor("cmdStampa", [&](QDialog& d) { pressAction(d); });
  runFromEditor("cmdAnteprima", [&](QDialog& d) { pressAction(d); });
  desktop.answers = {BoxAnswer::Yes};
  runFromEditor("cmdPDF", [&](QDialog& d) { pressAction(d); });
  ASSERT_EQ(desktop.printed.size(), 1);
  ASSERT_EQ(desktop.previewed.size(), 1);
  const QByteArray pdf = ReadFileBytes(folder.file("DDT.pdf"));
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  const QList<QLineF> strokes = PdfStrokes(pdf, 297);
  // The page's other rules are found where the template puts them, so the reading is right.
  ASSERT_TRUE(std::any_of(strokes.begin(), strokes.end(), [](const QLineF& s) {
    return SameLine(s, {13.0, 271.2, 197.0, 271.2}, 0.05);
  })) << "linSepara04";

  for (const TransportRule& rule : kTransportRules) {
    SCOPED_TRACE(rule.name);
    // Exactly one, so a rule drawn twice fails just as a missing one does.
    EXPECT_EQ(std::count_if(strokes.begin(), strokes.end(),
                            [&](const QLineF& s) { return SameLine(s, rule.at, 0.05); }),
              1)
        << "in the PDF";
    for (const PreparedReport* shown : {&desktop.printed[0], &desktop.previewed[0]}) {
      const auto& items = shown->pages.at(0).items;
      const auto item = std::find_if(items.begin(), items.end(), [&](const PreparedItem& i) {
        return i.name == QLatin1String(rule.name);
      });
      if (item == items.end()) {
        ADD_FAILURE() << "not in the " << (shown == &desktop.printed[0] ? "print" : "preview");
        // Moves on without touching the end iterator; the failure just added is not fatal, so the
        // remaining outputs and rules are still checked.
        continue;
      }
      EXPECT_EQ(item->kind, ObjectKind::Line);
      // The item's place is compared before any conversion to points, so the tolerance only has to
      // absorb floating-point noise, against 0.05 mm for the PDF.
      EXPECT_TRUE(SameLine({item->rect.topLeft(), item->rect.bottomRight()}, rule.at, 1e-9));
    }
  }
}

}  // namespace
