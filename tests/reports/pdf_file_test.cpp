// The PDF files as other programs read them: document information, uncompressed content,
// standard fonts in WinAnsiEncoding, JPEG pictures, and the card's texts where the template
// puts them.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <cmath>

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
      RunTool(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), path,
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

  struct PdfWord {
    QString text;
    QRectF mm;  // from the page's top-left corner
  };
  // Every word of the file with its box.
  QList<PdfWord> words() {
    const QString boxes = QString::fromUtf8(tool("pdftotext", {QStringLiteral("-bbox")}));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> list;
    const double k = 25.4 / 72;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes))
      list.append({m.captured(5),
                   QRectF(QPointF(m.captured(1).toDouble() * k, m.captured(2).toDouble() * k),
                          QPointF(m.captured(3).toDouble() * k, m.captured(4).toDouble() * k))});
    return list;
  }

  FakeDesktop desktop;
  TempProgramFolder folder;
  FixedClock clock;
  CustomerEditorStandIn editor;
  QString path;
};

TEST_F(PdfFileTest, DocumentInformationAndPlainContent) {
  const QString info = QString::fromUtf8(tool("pdfinfo", {}));
  for (const char* line :
       {"Title:\\s+Scheda informativa\\n", "Subject:\\s+Scheda informativa\\n",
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
  EXPECT_TRUE(fonts.contains(
      QRegularExpression(QStringLiteral("Helvetica\\s+Type 1\\s+WinAnsi\\s+no\\s+no"))))
      << fonts.toStdString();
  EXPECT_FALSE(fonts.contains(QRegularExpression(QStringLiteral("\\byes\\b"))))
      << fonts.toStdString();

  const QString images = QString::fromUtf8(tool("pdfimages", {QStringLiteral("-list")}));
  EXPECT_TRUE(images.contains(
      QRegularExpression(QStringLiteral("\\bimage\\s+170\\s+130\\s+rgb\\s+3\\s+8\\s+jpeg\\b"))))
      << images.toStdString();
}

TEST_F(PdfFileTest, TextsStandWhereTheTemplatePutsThem) {
  const QList<PdfWord> words = this->words();
  auto find = [&](const QString& text, int nth = 0) -> QRectF {
    for (const PdfWord& w : words)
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
      {"Cognome", 13, 10 + 24 + 3}, {"Data", 13, 10 + 34 + 3},  {"Carta", 13, 10 + 174 + 3},
      {"Note:", 13, 10 + 254 + 3},  {"Rossi", 70, 10 + 24 + 3}, {"Cauzione", 70, 10 + 254 + 3},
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

TEST_F(PdfFileTest, AValueWiderThanItsBoxEndsAtTheBoxsEdge) {
  const QString value = QStringLiteral(
      "Deposito cauzionale da restituire alla riconsegna del veicolo; contestazione del danno al "
      "paraurti posteriore ancora aperta con l'assicurazione, sollecitare entro fine mese");
  editor.set("txtQuestioni", value);
  desktop.answers = {BoxAnswer::No};
  ASSERT_TRUE(ExportCustomerCardPdf());
  const QByteArray look = qgetenv("MOVIRA_LOOK_DIR");
  if (!look.isEmpty()) {
    const QString copy = QString::fromLocal8Bit(look) + QStringLiteral("/Cliente_lungo.pdf");
    QFile::remove(copy);
    QFile::copy(path, copy);
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), path,
             QString::fromLocal8Bit(look) + QStringLiteral("/cliente_lungo")});
  }

  // The value's box: 60..188 mm inside the margins, row 23 at 244 mm.
  const double right = 10 + 188;
  QStringList shown;
  for (const PdfWord& w : words()) {
    if (std::abs(w.mm.center().y() - (10 + 244 + 3)) > 2 || w.mm.left() < 10 + 60) continue;
    EXPECT_LE(w.mm.right(), right + 0.1) << w.text.toStdString();
    shown.append(w.text);
  }
  const QString text = shown.join(QLatin1Char(' '));
  EXPECT_TRUE(value.startsWith(text)) << text.toStdString();
  EXPECT_GT(text.size(), 60) << text.toStdString();
  // The rest of the value is not in the file at all, past the box or the page.
  EXPECT_FALSE(ReadFileBytes(path).contains("sollecitare"));
  EXPECT_FALSE(tool("pdftotext", {}).contains("sollecitare"));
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
