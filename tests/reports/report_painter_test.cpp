// The QPainter side: the page as drawn on screen and printer, printing to a file through Qt's
// printer, and the preview window.
#include "common/ui/report_painter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/pdf_writer.h"
#include "common/report_documents.h"
#include "common/ui/desktop_module/report_printer.h"
#include "common/ui/report_print.h"
#include "report_test_support.h"
#include "support/print.h"

namespace {

// Draws prepared reports through Qt and checks the result three ways: as pixels of a page image,
// as text pulled back out of printed PDF files, and as widgets of the preview window. A report is
// first built and prepared under a FixedClock, so the printed date is known; the prepared pages
// then go to RenderReportPage, PrintOn, WritePdf or ReportPreview. The PDF checks run the poppler
// tools through RunTool and fail when those give no output. Setting MOVIRA_LOOK_DIR leaves
// pictures and printed files behind to be looked at by eye.
PreparedReport Card() {
  QList<CardRow> rows;
  for (int i = 1; i <= 24; ++i) rows.append({QStringLiteral("Etichetta %1:").arg(i), QString()});
  rows[0].value = QStringLiteral("Rossi Mario");
  return RecordCardReport(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), rows).prepare();
}

// Empty when the variable is not set. The tests then save no pictures and print into a temporary
// folder that is deleted with its QTemporaryDir.
QString LookDir() { return QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR")); }

// Compares single pixels rather than a stored picture, so small differences in glyph drawing do
// not matter. The expected size is A4 portrait at 96 dots per inch: 210 / 25.4 * 96 = 793.7 and
// 297 / 25.4 * 96 = 1122.5, rounded to 794 x 1123.
TEST(ReportPainter, TheCardIsDrawnWhereTheTemplateSays) {
  FixedClock clock;
  const QImage page = RenderReportPage(Card().pages.first(), 96);
  ASSERT_EQ(page.size(), QSize(794, 1123));
  if (!LookDir().isEmpty()) page.save(LookDir() + QStringLiteral("/scheda_schermo.png"));
  // Turns millimetres into a pixel, cutting off the fraction: x = 35 mm gives 132.28, so column
  // 132.
  const auto at = [&](double xMm, double yMm) {
    return page.pixelColor(int(xMm / 25.4 * 96), int(yMm / 25.4 * 96));
  };
  // All points but the last are written as 10 mm plus a position inside that border; the last, at
  // 5 mm, lies in the border itself and must stay white.
  const struct {
    double x, y;  // millimetres from the sheet's corner
    QColor colour;
    const char* what;
  } points[] = {
      {10 + 25, 10 + 3.5, QColor(0xFF, 0x8C, 0x00), "title strip"},
      {10 + 186, 10 + 11, QColor(0xFF, 0x8C, 0x00), "title strip, right end"},
      {10 + 53, 10 + 24.5, QColor(0x00, 0x80, 0x80), "first label"},
      {10 + 53, 10 + 254.5, QColor(0x00, 0x80, 0x80), "last label"},
      {10 + 180, 10 + 27, Qt::white, "value box without fill"},
      {10 + 30, 10 + 32, Qt::white, "between two rows"},
      {10 + 100, 10 + 270, QColor(0xFF, 0x8C, 0x00), "footer strip"},
      {5, 5, Qt::white, "margin"},
  };
  // Names are compared instead of QColor objects: "#ff8c00" is the same text however the colour is
  // held internally.
  for (const auto& p : points) EXPECT_EQ(at(p.x, p.y).name(), p.colour.name()) << p.what;
  // Some dark text is drawn in the first value box.
  bool ink = false;
  // The scan covers columns 264 to 376 and rows 128 to 150. One dark pixel is enough, so the check
  // does not depend on the font's exact shapes.
  for (int x = int(70 / 25.4 * 96); x < int(100 / 25.4 * 96); ++x)
    for (int y = int(34 / 25.4 * 96); y < int(40 / 25.4 * 96); ++y)
      ink = ink || page.pixelColor(x, y).lightness() < 100;
  EXPECT_TRUE(ink);
}

// The same prepared report goes through both PDF paths, Qt's printer and WritePdf, and the
// extracted text must agree on the closing date line. Its 120 rows are enough to need three pages.
TEST(ReportPainter, PrintsThroughQtsPrinterPageByPage) {
  FixedClock clock;
  QTemporaryDir dir;
  QStringList list;
  for (int i = 1; i <= 120; ++i) list.append(QStringLiteral("riga %1").arg(i));
  const PreparedReport report = ListReport(QStringLiteral("Riepilogo clienti"), list).prepare();
  if (!LookDir().isEmpty())
    for (int p = 0; p < report.pages.size(); ++p)
      RenderReportPage(report.pages[p], 60)
          .save(LookDir() + QStringLiteral("/lista-%1.png").arg(p + 1));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // With a look folder the PDF is written there and outlives the test; otherwise it goes with the
  // temporary folder.
  printer.setOutputFileName(LookDir().isEmpty()
                                ? dir.filePath(QStringLiteral("lista.pdf"))
                                : LookDir() + QStringLiteral("/lista_stampante.pdf"));
  QString reason;
  ASSERT_TRUE(PrintOn(printer, report, &reason)) << reason.toStdString();
  // RunTool looks at starting and finishing, not at the exit code, so a tool that fails on the
  // file is caught by the content checks below.
  const std::optional<QByteArray> info =
      RunTool(QStringLiteral("pdfinfo"), {printer.outputFileName()});
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(
      QString::fromUtf8(*info).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))))
      << info->toStdString();
  // Page size in points, A4 lying on its side: 297 / 25.4 * 72 = 841.9 and 210 / 25.4 * 72 =
  // 595.3.
  EXPECT_TRUE(info->contains("842 x 595")) << info->toStdString();
  const std::optional<QByteArray> text =
      RunTool(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->contains("Riepilogo clienti"));
  // The line break matters: without it "riga 10" or "riga 120" would satisfy the check even if the
  // first row were missing.
  EXPECT_TRUE(text->contains("riga 1\n"));
  EXPECT_TRUE(text->contains("riga 120"));
  // The date of printing once, after the last line; the program's own PDF (what goes to the
  // print queues) says the same.
  EXPECT_EQ(text->count("Stampa eseguita in data 05/03/2024"), 1);
  // A count of one rules out a date on each page; the position rules out a date before the last
  // row.
  EXPECT_GT(text->indexOf("Stampa eseguita"), text->indexOf("riga 120"));
  const QString own = dir.filePath(QStringLiteral("lista_propria.pdf"));
  ASSERT_TRUE(WritePdf(report, {}, own, &reason)) << reason.toStdString();
  const std::optional<QByteArray> ownText =
      RunTool(QStringLiteral("pdftotext"), {own, QStringLiteral("-")});
  ASSERT_TRUE(ownText.has_value());
  EXPECT_EQ(ownText->count("Stampa eseguita in data 05/03/2024"), 1);
  EXPECT_GT(ownText->indexOf("Stampa eseguita"), ownText->indexOf("riga 120"));

  // A printer that cannot be written to is reported, with where.
  printer.setOutputFileName(dir.filePath(QStringLiteral("manca/lista.pdf")));
  // The subfolder "manca" is never created, so the output file cannot be opened.
  EXPECT_FALSE(PrintOn(printer, report, &reason));
  EXPECT_TRUE(reason.contains(QStringLiteral("manca/lista.pdf"))) << reason.toStdString();
  // The printer still points at the unwritable path here, yet the reason expected is the missing
  // pages, not the file.
  EXPECT_FALSE(PrintOn(printer, PreparedReport(), &reason));
  EXPECT_EQ(reason, QStringLiteral("il documento non contiene pagine."));
}

// The words are chosen for their letter pairs: "effettuare" has ff, "ufficio" ffi, "fiore" fi and
// "flusso" fl. If the printer drew these as single glyphs, a search in the PDF for the typed word
// could miss it.
TEST(ReportPainter, PrintedTextIsFoundAndCopiedAsTyped) {
  FixedClock clock;
  QTemporaryDir dir;
  const QString words =
      QStringLiteral("Riepilogo manutenzioni da effettuare: ufficio, fiore, flusso");
  // The list's title and the card's texts are in proportional families that carry ligatures.
  const struct {
    const char* what;
    PreparedReport report;
  } printed[] = {
      {"list", ListReport(words, {QStringLiteral("riga")}).prepare()},
      {"card", RecordCardReport(words, {{QStringLiteral("Ufficio:"), words}}).prepare()},
  };
  for (const auto& p : printed) {
    SCOPED_TRACE(p.what);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString name = QStringLiteral("legature_") + QString::fromUtf8(p.what) + ".pdf";
    printer.setOutputFileName(LookDir().isEmpty() ? dir.filePath(name) : LookDir() + "/" + name);
    QString reason;
    ASSERT_TRUE(PrintOn(printer, p.report, &reason)) << reason.toStdString();
    const std::optional<QByteArray> text =
        RunTool(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.has_value());
    const QString found = QString::fromUtf8(*text);
    // The whole phrase must come back unbroken. The range check after it also covers texts outside
    // the phrase, such as the card's label "Ufficio:".
    EXPECT_TRUE(found.contains(words)) << text->toStdString();
    // No ligature glyph stands for two or three letters.
    EXPECT_FALSE(found.contains(QRegularExpression(QStringLiteral("[\\x{FB00}-\\x{FB06}]"))));
  }
}

TEST(ReportPreview, ShowsThePagesWithZoomFullScreenAndClose) {
  FixedClock clock;
  ReportPreview preview(Card());
  preview.show();
  QApplication::processEvents();
  if (!LookDir().isEmpty()) preview.grab().save(LookDir() + QStringLiteral("/anteprima.png"));

  QStringList buttons;
  // The captions are gathered in the order findChildren returns the buttons, so the comparison
  // below fixes their order as well as their texts.
  for (QPushButton* b : preview.findChildren<QPushButton*>()) {
    buttons.append(b->text());
    // Every caption stands whole on its button with room at either end, the long ones too.
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 2 * 12)
        << b->text().toStdString();
  }
  EXPECT_EQ(buttons, (QStringList{"Stampa", "Riduci", "Ingrandisci", "Schermo intero", "Chiudi"}));

  auto* zoom = preview.findChild<QLabel*>(QStringLiteral("lblZoom"));
  auto* pages = preview.findChild<QWidget*>(QStringLiteral("pagAnteprima"));
  ASSERT_TRUE(zoom && pages);
  EXPECT_EQ(zoom->text(), QStringLiteral("100%"));
  const int width = pages->width();
  preview.btnIngrandisciClick();
  EXPECT_EQ(zoom->text(), QStringLiteral("125%"));
  EXPECT_GT(pages->width(), width);
  // One press went from 100% to 125%. At that step ten presses down would pass below zero and
  // twenty up from 25% would reach 525%, so both results depend on the limits of 25% and 400%.
  for (int i = 0; i < 10; ++i) preview.btnRiduciClick();
  EXPECT_EQ(zoom->text(), QStringLiteral("25%"));
  for (int i = 0; i < 20; ++i) preview.btnIngrandisciClick();
  EXPECT_EQ(zoom->text(), QStringLiteral("400%"));

  // The same button enters and leaves full screen, so each press is checked against the state the
  // previous one left.
  preview.btnSchermoInteroClick();
  EXPECT_TRUE(preview.isFullScreen());
  preview.btnSchermoInteroClick();
  EXPECT_FALSE(preview.isFullScreen());
  preview.btnChiudiClick();
  EXPECT_FALSE(preview.isVisible());
}

// Covers the two sizes of the window: filling the available screen area when opened, and the
// smaller size it takes when restored.
TEST(ReportPreview, OpensMaximisedAndRestoredFitsTheScreenWithItsTitleBar) {
  FixedClock clock;
  QWidget owner;
  // As the program opens it: modally, through the desktop's preview step.
  Qt::WindowStates shownState;
  // Filled in by the timer's function while the preview is open and compared only after
  // ShowPreview has returned.
  QRect shownPlace, area;
  // Queued before ShowPreview because that call blocks until the window closes; the function then
  // runs inside the modal event loop, where the preview can be found as a child of its owner.
  QTimer::singleShot(0, [&] {
    auto* preview = owner.findChild<ReportPreview*>();
    ASSERT_NE(preview, nullptr);
    area = preview->screen()->availableGeometry();
    // The platform places the window once its events have come through.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->frameGeometry() == area; }, 2000));
    // Taken before the full-screen presses, so these values describe the window as it opened.
    shownState = preview->windowState();
    shownPlace = preview->frameGeometry();
    // Leaving full screen gives the maximised window back.
    preview->btnSchermoInteroClick();
    EXPECT_TRUE(preview->isFullScreen());
    preview->btnSchermoInteroClick();
    EXPECT_EQ(preview->windowState(), Qt::WindowMaximized);
    preview->btnChiudiClick();
  });
  QString reason;
  ASSERT_TRUE(ShowPreview(Card(), &owner, &reason)) << reason.toStdString();
  EXPECT_EQ(shownState, Qt::WindowMaximized);
  EXPECT_EQ(shownPlace, area);

  // Restored, it keeps room for a title bar and frame (this platform draws none) on a screen
  // smaller than its usual 1000 x 760.
  ReportPreview preview(Card());
  preview.show();
  preview.showNormal();
  QApplication::processEvents();
  // A precondition of the test itself: on an area of 808 pixels or more the height limit below
  // would never come into play.
  ASSERT_LT(area.height(), 760 + 48);
  EXPECT_TRUE(area.contains(preview.frameGeometry()));
  // The window gives up 16 pixels of the area's width and 48 of its height when the usual size
  // does not fit. On an 800 x 800 area that makes 784 x 752.
  EXPECT_EQ(preview.width(), std::min(1000, area.width() - 16));
  EXPECT_EQ(preview.height(), std::min(760, area.height() - 48));
}

}  // namespace
