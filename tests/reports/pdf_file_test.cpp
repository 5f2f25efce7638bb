// The PDF files as other programs read them: document information, uncompressed content,
// standard fonts in WinAnsiEncoding, JPEG pictures, and the card's texts where the template
// puts them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/pdf_writer.h"
#include "common/report.h"
#include "customers/customer_card.h"
#include "report_test_support.h"
#include "support/fake_desktop.h"
#include "support/files.h"
#include "support/print.h"

namespace {

class PdfFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop.answers = {BoxAnswer::No};
    editor.set("txtCognome", QStringLiteral("Rossi"));
    editor.set("txtNome", QStringLiteral("Mario"));
    editor.set("txtComuneRes", QStringLiteral("Città"));
    editor.set("txtProvRes", QStringLiteral("PG"));
    editor.set("txtNote", QStringLiteral("Cauzione € 100 - però"));
    ASSERT_TRUE(ExportCustomerCardPdf());
    path = folder.file(QStringLiteral("Cliente.pdf"));
    // Pictures of the page for a person to look at, when asked for.
    const QByteArray look = qgetenv("MOVIRA_LOOK_DIR");
    if (!look.isEmpty())
      RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"),
                                           QStringLiteral("-png"), path,
                                           QString::fromLocal8Bit(look) + QStringLiteral("/cliente")});
  }

  // The tool's output for the file; `options` go before the file name, "-" after it.
  QByteArray tool(const char* program, QStringList options) {
    options.append(path);
    if (QByteArray(program) == "pdftotext") options.append(QStringLiteral("-"));
    const std::optional<QByteArray> out = RunTool(QString::fromUtf8(program), options);
    if (!out) ADD_FAILURE() << program << " is not installed (poppler-utils)";
    return out.value_or(QByteArray());
  }

  FakeDesktop desktop;
  TempProgramFolder folder;
  FixedClock clock;
  CustomerEditorStandIn editor;
  QString path;
};

TEST_F(PdfFileTest, DocumentInformationAndPlainContent) {
  const QString info = QString::fromUtf8(tool("pdfinfo", {}));
  for (const char* line : {"Title:\\s+Scheda informativa\\n", "Subject:\\s+Scheda informativa\\n",
                           "Author:\\s+Quarzolo\\n", "Creator:\\s+Quarzolo\\n", "Pages:\\s+1\\n",
                           "Encrypted:\\s+no\\n", "Page size:\\s+595.27\\d* x 841.8\\d* pts \\(A4\\)"})
    EXPECT_TRUE(info.contains(QRegularExpression(QString::fromUtf8(line)))) << line << "\n"
                                                                             << info.toStdString();

  const QByteArray bytes = ReadFileBytes(path);
  EXPECT_FALSE(bytes.contains("/FlateDecode"));
  EXPECT_FALSE(bytes.contains("/Outlines"));
  // The texts stand in the page as Windows-1252 codes (written as octal escapes).
  EXPECT_TRUE(bytes.contains(R"((Citt\340 PG))"));
  EXPECT_TRUE(bytes.contains(R"((Cauzione \200 100 - per\362))"));

  // Standard fonts, not embedded, in WinAnsiEncoding.
  const QString fonts = QString::fromUtf8(tool("pdffonts", {}));
  EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("Helvetica\\s+Type 1\\s+WinAnsi\\s+no\\s+no"))))
      << fonts.toStdString();
  EXPECT_FALSE(fonts.contains(QRegularExpression(QStringLiteral("\\byes\\b")))) << fonts.toStdString();

  const QString images = QString::fromUtf8(tool("pdfimages", {QStringLiteral("-list")}));
  EXPECT_TRUE(images.contains(QRegularExpression(QStringLiteral("\\bimage\\s+170\\s+130\\s+rgb\\s+3\\s+8\\s+jpeg\\b"))))
      << images.toStdString();
}

TEST_F(PdfFileTest, TextsStandWhereTheTemplatePutsThem) {
  // Every word with its box, in points from the page's top-left corner.
  const QString boxes = QString::fromUtf8(tool("pdftotext", {QStringLiteral("-bbox")}));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  struct Word {
    QString text;
    QRectF mm;
  };
  QList<Word> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
    const double k = 25.4 / 72;
    words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble() * k, m.captured(2).toDouble() * k),
                                        QPointF(m.captured(3).toDouble() * k, m.captured(4).toDouble() * k))});
  }
  auto find = [&](const QString& text, int nth = 0) -> QRectF {
    for (const Word& w : words)
      if (w.text == text && nth-- == 0) return w.mm;
    ADD_FAILURE() << "no word " << text.toStdString();
    return {};
  };
  // Label words start 0.5 mm inside their boxes; boxes are 10 mm + the template's offsets.
  const struct {
    const char* word;
    double left;     // box left in mm from the page's edge
    double centreY;  // box centre in mm from the page's top
  } placed[] = {
      {"Cognome", 13, 10 + 24 + 3},      {"Data", 13, 10 + 34 + 3},
      {"Carta", 13, 10 + 174 + 3},       {"Note:", 13, 10 + 254 + 3},
      {"Rossi", 70, 10 + 24 + 3},        {"Cauzione", 70, 10 + 254 + 3},
  };
  for (const auto& p : placed) {
    const QRectF box = find(QString::fromUtf8(p.word));
    EXPECT_NEAR(box.left(), p.left + 0.5, 0.3) << p.word;
    EXPECT_NEAR(box.center().y(), p.centreY, 0.8) << p.word;
  }
  // Title and footer are centred in their strips (23..188 and 3..188 inside the margins).
  const QRectF title = find(QStringLiteral("SCHEDA"));
  const QRectF cliente = find(QStringLiteral("CLIENTE"));
  EXPECT_NEAR((title.left() + cliente.right()) / 2, 10 + 23 + 165 / 2.0, 0.5);
  EXPECT_NEAR(title.center().y(), 10 + 3 + 4.5, 0.8);
  const QRectF stampa = find(QStringLiteral("Stampa"));
  const QRectF time = find(QStringLiteral("09:07:03"));
  EXPECT_NEAR((stampa.left() + time.right()) / 2, 10 + 3 + 185 / 2.0, 0.5);
  EXPECT_NEAR(stampa.center().y(), 10 + 269 + 3, 0.8);

  const QString text = QString::fromUtf8(tool("pdftotext", {QStringLiteral("-layout")}));
  EXPECT_TRUE(text.contains(QStringLiteral("Comune di residenza:")));
  EXPECT_TRUE(text.contains(QStringLiteral("Città PG")));
  EXPECT_TRUE(text.contains(QStringLiteral("Cauzione € 100 - però")));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("N\\.\\s+-\\s+Scadenza:"))));
  EXPECT_TRUE(text.contains(kTimestamp));
}

TEST(PdfDocument, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  PreparedReport report;
  PreparedPage page;
  page.size = QSizeF(100, 50);
  PreparedItem item;
  item.rect = QRectF(5, 5, 90, 10);
  item.lines = {QStringLiteral("Łódź €")};
  item.lineHeight = 5;
  page.items.append(item);
  report.pages.append(page);
  QString reason;
  const QByteArray pdf = PdfDocument(report, {}, &reason);
  ASSERT_FALSE(pdf.isEmpty()) << reason.toStdString();
  EXPECT_TRUE(pdf.contains(R"((?\363d? \200))"));
  EXPECT_FALSE(pdf.contains("/Title"));
}

}  // namespace
