// Templates and their layout into pages: the list printout's heights and page breaks, the
// expressions, word wrap, and the templates compiled into the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <algorithm>

#include "common/report.h"
#include "common/report_documents.h"
#include "common/report_fonts.h"
#include "common/ui/report_output.h"
#include "report_test_support.h"
#include "support/fake_desktop.h"
#include "support/print.h"

namespace {

constexpr double kPx = 25.4 / 96;  // one unit of the list template in millimetres

QStringList Lines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i)
    lines.append(QStringLiteral("ROSSI MARIO %1  Tel. 333 %1").arg(i, 4, 10, QLatin1Char('0')));
  return lines;
}

TEST(Templates, EveryTemplateOfTheProgramLoads) {
  const QStringList files = QDir(QStringLiteral(":/reports")).entryList({QStringLiteral("*.json")});
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    QString error;
    const Report report = LoadReport(QFileInfo(file).baseName(), &error);
    EXPECT_TRUE(report.isValid()) << file.toStdString() << ": " << error.toStdString();
    EXPECT_FALSE(report.name.isEmpty()) << file.toStdString();
  }
}

TEST(Templates, FaultsAreNamed) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {"{", ""},
      {R"({"name":"x","bands":[]})", "modello senza bande"},
      {R"({"bands":[{"objects":[{"kind":"text"}]}]})", "oggetto senza nome"},
      {R"({"bands":[{"objects":[{"name":"a","kind":"ellipse"}]}]})", "valore non valido: ellipse"},
      {R"({"bands":[{"objects":[{"name":"a","fill":"#12"}]}]})", "colore non valido: #12"},
      {R"({"bands":[{"objects":[{"name":"a","kind":"picture","picture":":/none.png"}]}]})",
       "immagine mancante: :/none.png"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ParseReport(c.json, &error).isValid()) << c.json;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)))
        << c.json << " -> " << error.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  QString error;
  EXPECT_FALSE(LoadReport(QStringLiteral("nessuno"), &error).isValid());
  EXPECT_EQ(error, QStringLiteral("modello di stampa mancante: nessuno"));
}

TEST(ListReport, HeightsFollowTheNumberOfLines) {
  // The first page holds 687.87 units below the title, the others 718.11; the footer takes
  // 30.24 after the band.
  const struct {
    int lines;
    double memo;
    double band;
    int pages;
  } cases[] = {
      {0, 0, 10, 1},
      {1, 12.822, 22.822, 1},
      {40, 512.88, 522.88, 1},
      {50, 641.1, 651.1, 1},
      {51, 653.922, 663.922, 2},  // the lines fit, the footer goes over to a page of its own
      {53, 679.566, 689.566, 2},  // the band's empty foot needs no page: the footer does
      {54, 692.388, 702.388, 2},
      {120, 1538.64, 1548.64, 3},
  };
  FixedClock clock;
  for (const auto& c : cases) {
    Report report = ListReport(QStringLiteral("Riepilogo clienti"), Lines(c.lines));
    EXPECT_NEAR(report.findObject(QStringLiteral("txtRiepilogo"))->height, c.memo, 1e-9) << c.lines;
    EXPECT_NEAR(report.findBand(QStringLiteral("MasterData"))->height, c.band, 1e-9) << c.lines;
    const PreparedReport prepared = report.prepare();
    EXPECT_EQ(prepared.pages.size(), c.pages) << c.lines;
    EXPECT_EQ(prepared.lines(QStringLiteral("txtRiepilogo")), Lines(c.lines)) << c.lines;
    EXPECT_EQ(prepared.items(QStringLiteral("txtPagina")).size(), 1) << c.lines;
  }
}

TEST(ListReport, ALongListGoesOnOverPagesAndEndsWithTheDateOnce) {
  FixedClock clock;
  const PreparedReport report =
      ListReport(QStringLiteral("Riepilogo clienti"), Lines(120)).prepare();
  ASSERT_EQ(report.pages.size(), 3);
  // The title opens the first page only; the line with the date follows the last list line,
  // once, and no page keeps room for it at its foot.
  ASSERT_EQ(report.items(QStringLiteral("txtTitolo")).size(), 1);
  EXPECT_EQ(report.lines(QStringLiteral("txtTitolo")), QStringList{"Riepilogo clienti"});
  const QList<const PreparedItem*> footers = report.items(QStringLiteral("txtPagina"));
  ASSERT_EQ(footers.size(), 1);
  EXPECT_EQ(footers[0]->lines, QStringList{"Stampa eseguita in data 05/03/2024"});
  QList<const PreparedItem*> bodies;
  for (const PreparedPage& p : report.pages) {
    const PreparedItem* body = nullptr;
    for (const PreparedItem& item : p.items)
      if (item.name == QStringLiteral("txtRiepilogo")) body = &item;
    ASSERT_NE(body, nullptr) << "page " << bodies.size();
    EXPECT_EQ(p.size, QSizeF(297, 210));
    EXPECT_NEAR(body->lineHeight, 12.822 * kPx, 1e-9);
    EXPECT_NEAR(body->rect.height(), body->lines.size() * 12.822 * kPx, 1e-6);
    // Below the title on the first page, at the top of the others; down to the bottom margin.
    EXPECT_NEAR(body->rect.top(), 10 + (bodies.isEmpty() ? 30.23624 * kPx : 0), 1e-6);
    EXPECT_LE(body->rect.bottom(), 210 - 10 + 1e-6);
    EXPECT_NEAR(body->rect.left(), 10 + 11.33859 * kPx, 1e-6);
    bodies.append(body);
  }
  EXPECT_EQ(bodies[0]->lines.size(), 53);
  EXPECT_EQ(bodies[1]->lines.size(), 56);
  const auto onPage = [&](int page) {
    return std::any_of(report.pages[page].items.begin(), report.pages[page].items.end(),
                       [](const PreparedItem& item) { return item.name == "txtPagina"; });
  };
  EXPECT_FALSE(onPage(0));
  EXPECT_FALSE(onPage(1));
  EXPECT_TRUE(onPage(2));
  // Under the band that holds the last lines: its lines and its empty foot of 10 units.
  EXPECT_NEAR(footers[0]->rect.top(), bodies[2]->rect.bottom() + (10 + 7.55906) * kPx, 1e-6);
  EXPECT_EQ(report.pages[0].items.size(), 2);
}

TEST(ListReport, ListLinesAreNeverReadAsExpressions) {
  FixedClock clock;
  const QStringList lines{QStringLiteral("[DATE] [PAGE#]"), QString(), QStringLiteral("  ultima")};
  const PreparedReport report = ListReport(QStringLiteral("[TIME]"), lines).prepare();
  EXPECT_EQ(report.lines(QStringLiteral("txtRiepilogo")), lines);
  EXPECT_EQ(report.lines(QStringLiteral("txtTitolo")), QStringList{"[TIME]"});
}

TEST(PrintList, PrintsTheListWithItsTitleWithoutPreview) {
  FakeDesktop desktop;
  FixedClock clock;
  QListWidget list;
  list.addItems(Lines(3));
  ASSERT_TRUE(PrintList(&list, QStringLiteral("Riepilogo clienti da ricontattare")));
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_TRUE(desktop.previewed.isEmpty());
  const PreparedReport& report = desktop.printed[0];
  EXPECT_EQ(report.name, QStringLiteral("Riepilogo dati"));
  EXPECT_EQ(report.lines(QStringLiteral("txtTitolo")),
            QStringList{"Riepilogo clienti da ricontattare"});
  EXPECT_EQ(report.lines(QStringLiteral("txtRiepilogo")), Lines(3));

  // An empty list prints the title and the footer only.
  list.clear();
  ASSERT_TRUE(PrintList(&list, QStringLiteral("Riepilogo clienti")));
  ASSERT_EQ(desktop.printed.size(), 2);
  EXPECT_EQ(desktop.printed[1].pages.size(), 1);
  EXPECT_TRUE(desktop.printed[1].items(QStringLiteral("txtRiepilogo")).isEmpty());
  EXPECT_EQ(desktop.printed[1].items(QStringLiteral("txtPagina")).size(), 1);

  desktop.printFailure = QStringLiteral("carta esaurita.");
  EXPECT_FALSE(PrintList(&list, QStringLiteral("Riepilogo clienti")));
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[0].text,
            QStringLiteral(
                "Attenzione: la stampa non è andata a buon fine.\r\n\r\nMotivo: carta esaurita."));
}

TEST(Layout, LinesWithoutWordWrapEndAtTheirBoxsEdge) {
  FixedClock clock;
  const QString words =
      QStringLiteral("Deposito cauzionale da restituire alla riconsegna ").repeated(6);
  QList<CardRow> rows(kCardRowCount);
  rows[0] = {QStringLiteral("Cognome e nome:"), QStringLiteral("Rossi Mario")};
  rows[22] = {QStringLiteral("Questioni in sospeso:"), words};
  const PreparedReport card = RecordCardReport(words, rows).prepare();
  const QString listLine = QStringLiteral("ROSSI MARIO 0001 ").repeated(20);  // 340 letters
  const PreparedReport list =
      ListReport(QStringLiteral("Riepilogo"), {listLine, QStringLiteral("breve")}).prepare();
  const struct {
    const PreparedReport& report;
    const char* object;
    QString whole;
    bool cut;
  } cases[] = {
      {card, "txtCampo23", words, true},
      {card, "txtTitolo", words, true},  // centred
      {card, "txtCampo01", QStringLiteral("Rossi Mario"), false},
      {list, "txtRiepilogo", listLine, true},
  };
  for (const auto& c : cases) {
    const QList<const PreparedItem*> items = c.report.items(QString::fromUtf8(c.object));
    ASSERT_EQ(items.size(), 1) << c.object;
    const PreparedItem& item = *items.first();
    const QString& line = item.lines.first();
    EXPECT_TRUE(c.whole.startsWith(line)) << c.object;
    EXPECT_EQ(line.size() < c.whole.size(), c.cut) << c.object;
    const double room = item.rect.width() - 2 * kTextPadding;
    EXPECT_LE(TextWidthMm(item.font, line), room) << c.object;
    // Nothing that would still fit is left out.
    if (c.cut) {
      EXPECT_GT(TextWidthMm(item.font, c.whole.left(line.size() + 1)), room) << c.object;
    }
  }
  // The list's box ends at the page's right margin: a line longer than the page stops there.
  const PreparedItem& body = *list.items(QStringLiteral("txtRiepilogo")).first();
  EXPECT_NEAR(body.rect.right(), 297 - 10, 1.1);
  EXPECT_EQ(body.lines.first().size(), 160);
  EXPECT_EQ(body.lines.at(1), QStringLiteral("breve"));
}

TEST(Layout, FixedBandsThatDoNotFitMoveToTheNextPage) {
  Report report = ParseReport(R"({"name":"t","unit":"mm",
      "page":{"paper":[100,100],"margins":[10,10,10,10]},
      "bands":[
        {"name":"H","kind":"header","height":10,"objects":[{"name":"head","text":"Testata [PAGE#]/[TOTALPAGES#]","expressions":true,"width":80,"height":5}]},
        {"name":"A","kind":"data","height":50,"objects":[{"name":"a","text":"a","width":80,"height":5}]},
        {"name":"B","kind":"data","height":50,"objects":[{"name":"b","text":"b","width":80,"height":5,"fill":"#FFFF00"}]},
        {"name":"F","kind":"footer","height":5,"objects":[{"name":"foot","text":"[DATE] [TIME]","expressions":true,"width":80,"height":5}]}]})");
  ASSERT_TRUE(report.isValid());
  const PreparedReport prepared = report.prepare(FixedClock::kNow);
  ASSERT_EQ(prepared.pages.size(), 2);
  EXPECT_EQ(prepared.lines(QStringLiteral("head")), (QStringList{"Testata 1/2", "Testata 2/2"}));
  EXPECT_EQ(prepared.lines(QStringLiteral("foot")),
            (QStringList{"05/03/2024 09:07:03", "05/03/2024 09:07:03"}));
  EXPECT_EQ(prepared.items(QStringLiteral("a")).first()->rect, QRectF(10, 20, 80, 5));
  // Band B (50 mm) does not fit below A (page: 80 mm less 10 of header and 5 of footer).
  EXPECT_EQ(prepared.items(QStringLiteral("b")).first()->rect, QRectF(10, 20, 80, 5));
  EXPECT_EQ(prepared.pages[1].items.size(), 3);
}

TEST(Layout, AHeadingNeverStandsAloneAtTheFootOfAPage) {
  // A page of 40 mm: a band of the given height, a heading of 6 mm and a text of 5 mm lines.
  const char* json = R"({"name":"t","unit":"mm","page":{"paper":[100,60],"margins":[10,10,10,10]},
      "bands":[{"name":"A","kind":"data","height":%1,"objects":[{"name":"a","text":"a","width":80,"height":5}]},
        {"name":"H","kind":"data","height":6,"keepWithNext":true,"objects":[{"name":"h","text":"Titolo","width":80,"height":6}]},
        {"name":"P","kind":"data","height":5,"split":true,"objects":[{"name":"p","text":"uno\ndue\ntre","width":80,"height":5,"lineHeight":5,"canGrow":true}]}]})";
  const struct {
    int above;
    int headingPage;
  } cases[] = {
      {29, 0},  // 29 + 6 + one line of 5 fit in 40 mm
      {30, 1},  // they do not: the heading moves on with its text
  };
  for (const auto& c : cases) {
    const Report report = ParseReport(QString::fromUtf8(json).arg(c.above).toUtf8());
    ASSERT_TRUE(report.isValid());
    const PreparedReport prepared = report.prepare(FixedClock::kNow);
    int page = -1;
    for (int i = 0; i < prepared.pages.size(); ++i)
      for (const PreparedItem& item : prepared.pages[i].items)
        if (item.name == QStringLiteral("h")) page = i;
    EXPECT_EQ(page, c.headingPage) << c.above;
    EXPECT_EQ(prepared.lines(QStringLiteral("p")), (QStringList{"uno", "due", "tre"}));
  }
}

TEST(Layout, GrowingTextsWrapAtBlanksWithinTheirWidth) {
  ReportFont font;
  const double width = 40 - 2 * kTextPadding;  // the box of the template below, less its gaps
  const QString text = QStringLiteral(
      "Il noleggio comprende l'assicurazione RCA e l'assistenza stradale ventiquattro ore su "
      "ventiquattro; Precipitevolissimevolmenteeancorapiùlunga chiude.");
  const QStringList lines = WrapLine(text, font, width);
  ASSERT_GT(lines.size(), 3);
  for (const QString& line : lines) EXPECT_LE(TextWidthMm(font, line), width) << line.toStdString();
  // Nothing is lost but the blanks at the breaks.
  EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
  EXPECT_EQ(lines[0], QStringLiteral("Il noleggio comprende"));
  EXPECT_EQ(WrapLine(QStringLiteral("breve"), font, width), QStringList{"breve"});
  EXPECT_EQ(WrapLine(QString(), font, width), QStringList{""});
  EXPECT_NEAR(TextWidthMm(ReportFont{QStringLiteral("Courier New"), 10}, QStringLiteral("12345")),
              5 * 0.6 * 10 * 25.4 / 72, 1e-9);

  Report report =
      ParseReport(R"({"name":"t","unit":"mm","page":{"paper":[100,60],"margins":[10,10,10,10]},
      "bands":[{"name":"P","kind":"data","height":6,"split":true,"objects":[
        {"name":"p","width":40,"height":5,"wordWrap":true,"canGrow":true,"lineHeight":5}]}]})");
  report.findObject(QStringLiteral("p"))->setText(text);
  const PreparedReport prepared = report.prepare(FixedClock::kNow);
  EXPECT_EQ(prepared.lines(QStringLiteral("p")), lines);
  // 40 mm of page hold 8 lines; the rest goes on over the next pages.
  ASSERT_GE(prepared.pages.size(), 1);
  EXPECT_EQ(prepared.items(QStringLiteral("p")).first()->lines.size(),
            std::min<int>(8, lines.size()));
}

}  // namespace
