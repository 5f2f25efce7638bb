// The PDF manual "Guida.pdf": every help topic of the program, in full.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../../tools/guide_report.h"
#include "report_test_support.h"
#include "support/print.h"

namespace {

// The check runs one way: each .txt under :/help must have its base name among kGuideTopics, so a
// help text added without a chapter fails here. A topic listed without a file is not looked for.
TEST(Guide, HoldsEveryHelpTopicOfTheProgram) {
  QStringList inGuide;
  for (const HelpTopic& topic : kGuideTopics) inGuide.append(QString::fromUtf8(topic.file));
  for (const QString& file : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.txt")}))
    EXPECT_TRUE(inGuide.contains(QFileInfo(file).baseName()))
        << file.toStdString() << " is missing from the manual's chapters";
}

TEST(Guide, ChaptersFollowEachOtherWithTheirParagraphs) {
  FixedClock clock;
  QString error;
  const Report report = GuideReport(&error);
  ASSERT_TRUE(report.isValid()) << error.toStdString();
  const PreparedReport prepared = report.prepare();

  QStringList titles;
  for (const HelpTopic& topic : kGuideTopics) titles.append(QString::fromUtf8(topic.title));
  // Whole lists are compared, so a chapter missing, repeated or out of order fails, not just a
  // wrong title.
  EXPECT_EQ(prepared.lines(QStringLiteral("txtArgomento")), titles);

  // The paragraphs, once re-joined from their wrapped lines, are the help texts in order.
  QString printed;
  for (const QString& line : prepared.lines(QStringLiteral("txtParagrafo"))) printed += line;
  QString expected;
  for (const HelpTopic& topic : kGuideTopics)
    for (const QString& paragraph : HelpParagraphs(topic)) expected += paragraph;
  // Wrapping drops the blanks at line breaks, so blanks are taken out of both sides; every other
  // character must match, in order.
  EXPECT_EQ(printed.remove(QLatin1Char(' ')), expected.remove(QLatin1Char(' ')));

  const int pages = int(prepared.pages.size());
  EXPECT_GT(pages, 10);
  // One arg() fills both %1 marks: with 12 pages the last footer must read "Pagina 12 di 12".
  EXPECT_EQ(
      prepared.lines(QStringLiteral("txtPagina")).last(),
      QStringLiteral("Movira 4.0 - Guida all'utilizzo del software - Pagina %1 di %1").arg(pages));

  QString reason;
  const QByteArray pdf = PdfDocument(prepared, kGuidePdfInfo, &reason);
  // Stops here on failure, because an empty document would pass the /FlateDecode check below.
  ASSERT_FALSE(pdf.isEmpty()) << reason.toStdString();
  EXPECT_FALSE(pdf.contains("/FlateDecode"));
  EXPECT_TRUE(pdf.contains("/Title (Guida all'utilizzo del software)"));
}

}  // namespace
