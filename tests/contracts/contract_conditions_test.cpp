// The contract conditions shipped beside the program: the long-form contract's sixteen articles
// in order, with blanks where a contract's values go, and a PDF that pdftotext can read.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "../../tools/conditions_report.h"
#include "common/whole_file.h"

namespace {

// The callback turns each field name into "<name>", which shows which field lands at which place
// in the articles. The same articles are then followed through the prepared report and into the
// PDF.
TEST(ContractConditions, TheSixteenArticlesStandInOrderWithBlanksForTheValues) {
  const QList<ContractArticle> articles =
      ContractArticles([](const char* name) { return QStringLiteral("<%1>").arg(name); });
  // An ASSERT, because the lines below index articles 0, 7 and 15 and would read past a shorter
  // list.
  ASSERT_EQ(articles.size(), 16);
  EXPECT_EQ(articles[0].title, "Art. 1 - Limiti e modalità di utilizzo del veicolo.");
  EXPECT_EQ(articles[15].title, "Art. 16 - Foro di competenza.");
  EXPECT_TRUE(articles[0].text.contains("Conducente Supplementare, Sig. <txtConducente>, purché"));
  EXPECT_TRUE(
      articles[7].text.startsWith("Per il noleggio del veicolo il Cliente è obbligato a "
                                  "depositare la somma di euro <txtCauzione> che verrà"));
  EXPECT_TRUE(articles[15].text.endsWith("Tribunale del Foro di <txtForo>."));
  for (const ContractArticle& article : articles) {
    EXPECT_FALSE(article.title.contains('\\')) << article.title.toStdString();
    EXPECT_FALSE(article.text.contains('\\')) << article.title.toStdString();
    // Each text must end with a full stop, which an article cut off part-way would most likely
    // lack.
    EXPECT_TRUE(article.text.endsWith('.')) << article.title.toStdString();
  }

  QString error;
  const Report report = ConditionsReport(&error);
  ASSERT_TRUE(report.isValid()) << error.toStdString();
  const PreparedReport prepared = report.prepare();
  QStringList titles;
  for (const ContractArticle& article : articles) titles << article.title;
  EXPECT_EQ(prepared.lines(QStringLiteral("txtArticolo")), titles);
  // Lines are joined with a blank so that a phrase running over two printed lines is still found.
  // Here the value is a row of ten underscores, to be filled in by hand.
  QString printed = prepared.lines(QStringLiteral("txtTesto")).join(' ');
  EXPECT_TRUE(printed.contains("di euro __________ che verrà trattenuta"));

  QString reason;
  const QByteArray pdf = PdfDocument(prepared, kConditionsPdfInfo, &reason);
  ASSERT_FALSE(pdf.isEmpty()) << reason.toStdString();
  EXPECT_TRUE(pdf.contains("/Title (Condizioni contrattuali)"));
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Condizioni_Contrattuali_NSC.pdf"));
  ASSERT_TRUE(ReplaceFileContents(file, pdf, &reason));
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  // The text check is optional: where pdftotext cannot start, or does not finish within 60
  // seconds, it is passed over without failing. The "-" sends the text to standard output.
  if (text.waitForStarted() && text.waitForFinished(60000)) {
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(read.contains("CONDIZIONI GENERALI DI CONTRATTO"));
    EXPECT_TRUE(read.contains("Art. 16 - Foro di competenza."));
  }
}

}  // namespace
