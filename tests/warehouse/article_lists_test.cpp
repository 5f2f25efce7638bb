// The warehouse's result lines and lists: the finder's line and criteria, the below-minimum
// list, the inventory with its total and print title, and the recall into the editor.
#include <QListView>
#include <QScrollBar>

#include "common/list_line.h"
#include "rates_warehouse/article_list_line.h"
#include "rates_warehouse/frm_sottoscorta.h"
#include "rates_warehouse/frm_trova_magazzino.h"
#include "rates_warehouse/frm_valore_totale.h"
#include "support/archive_faults.h"
#include "support/result_list_driver.h"
#include "warehouse_window.h"

namespace {

TEST(ArticleListLine, FixedColumnsOf125CharactersThenTheNotesWhole) {
  const ListLine line(TArticoloRecord, ArticleListLine());
  const QByteArray article = Article({{"Codice", "FLT-01"},
                                      {"Marca", " Bosch "},
                                      {"Modello", QString(45, u'M').toUtf8()},
                                      {"Costo", "2,50"},
                                      {"Giacenza", "4"},
                                      {"Note", " scaffale  alto "}});
  const QString text = line(article.constData());
  // The widths add up to 125: code 30, gap 2, make and model 40, "  Costo: " 9, cost 12, "
  // Giacenza: " 12, stock 12, "  Note: " 8. Make and model share one column, so "Bosch " leaves
  // room for 34 of the 45 letters M. The note loses its outer spaces but keeps the two inside it.
  EXPECT_EQ(text, QStringLiteral("FLT-01") + QString(24, u' ') + "  " +
                      (QStringLiteral("Bosch ") + QString(45, u'M')).left(40) +
                      "  Costo: " + "2,50" + QString(8, u' ') + "  Giacenza: " + "4" +
                      QString(11, u' ') + "  Note: scaffale  alto");
  EXPECT_EQ(text.indexOf("scaffale"), 125);

  const ListLine inventory(TArticoloRecord, InventoryListLine());
  const QByteArray valued = Article({{"Codice", "A"},
                                     {"Descrizione", "Filtro"},
                                     {"Costo", "2,50"},
                                     {"Giacenza", "4"},
                                     {"Valore", "10,00"}});
  // Here the description takes 50 characters in place of make and model, and the value closes the
  // line without padding.
  EXPECT_EQ(inventory(valued.constData()), QStringLiteral("A") + QString(29, u' ') + "  Filtro" +
                                               QString(44, u' ') + "  Costo: € 2,50" +
                                               QString(8, u' ') + "  Giacenza: 4" +
                                               QString(11, u' ') + "  Valore: € 10,00");
}

class ArticleListsTest : public WarehouseWindowTest {
 protected:
  // Opens the list window W and returns its lines. They are read before "more" runs, so whatever
  // "more" presses or selects cannot change the result.
  template <class W>
  QStringList linesOf(const std::function<void(W&)>& more = {}) {
    QStringList lines;
    // The callback has to be in place before ShowOnDemand, since the window's contents are read
    // while it is open.
    WhileShown<W>(desktop, [&](W& w) {
      lines = Lines(w);
      if (more) more(w);
    });
    ShowOnDemand<W>(editorWindow);
    // The callback refers to the local "lines" and to "more", so it must not stay behind for a
    // window opened after this method returns.
    desktop.onModal = nullptr;
    return lines;
  }
  // The code is the first column, 30 characters padded with spaces, in both line layouts.
  static QString codeOf(const QString& line) { return line.left(30).trimmed(); }
  static QStringList codes(const QStringList& lines) {
    QStringList all;
    for (const QString& l : lines) all << codeOf(l);
    return all;
  }
};

TEST_F(ArticleListsTest, TheFinderMatchesCriteriaAsTypedFoldingOnlyAToZ) {
  // Added out of order on purpose: the results are expected by code with case ignored, a-b, Ab0,
  // ab2, XAB1.
  addArticles({Article({{"Codice", "XAB1"}, {"Note", "x ab"}}),
               Article({{"Codice", "ab2"}, {"Note", "xab"}}),
               Article({{"Codice", "a-b"}, {"Note", "È"}}),
               Article({{"Codice", "Ab0"}, {"Note", "è"}})});
  // A criterion matches anywhere in the field, so "ab" finds XAB1. Its spaces count: " ab" finds
  // the note "x ab" but not "xab". One made of spaces alone does not narrow the search, and "È"
  // does not find "è".
  const struct {
    const char* edit;
    const char* criterion;
    QStringList found;
  } cases[] = {
      {"txtCodice", "ab", {"Ab0", "ab2", "XAB1"}},
      {"txtNote", " ab", {"XAB1"}},
      {"txtNote", "   ", {"a-b", "Ab0", "ab2", "XAB1"}},
      {"txtNote", "È", {"a-b"}},
  };
  for (const auto& c : cases) {
    QStringList lines;
    QString count;
    WhileShown<TfrmTrovaMagazzino>(desktop, [&](TfrmTrovaMagazzino& f) {
      Search(f, {{c.edit, QString::fromUtf8(c.criterion)}});
      lines = Lines(f);
      count = Part<QLabel>(f, "lblTrovate")->text();
    });
    w->cmdTrovaClick();
    EXPECT_EQ(codes(lines), c.found) << c.criterion;
    EXPECT_EQ(count, QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.found.size()));
  }
}

TEST_F(ArticleListsTest, AChosenArticleGoesIntoTheEditorWithItsPosition) {
  addArticles(
      {Article({{"Codice", "A"}, {"Descrizione", "primo"}}), Article({{"Codice", "B"},
                                                                      {"Descrizione", "secondo"},
                                                                      {"Giacenza", "1"},
                                                                      {"Sottoscorta", "3"},
                                                                      {"Cartella", "C:\\B"},
                                                                      {"Altezza", "5 cm"}})});
  // The lower-case "b" finds article B alone, so row 0 of the results is record 2 of the archive.
  // The position checked below is that of the record, not of the row.
  WhileShown<TfrmTrovaMagazzino>(desktop, [](TfrmTrovaMagazzino& f) {
    Search(f, {{"txtCodice", "b"}});
    DoubleClick(f, 0);
  });
  w->cmdTrovaClick();
  EXPECT_EQ(text("txtDescrizione"), "secondo");
  EXPECT_EQ(text("memConsumo"), "5 cm");
  EXPECT_EQ(text("lblCartella"), "C:\\B");
  EXPECT_EQ(position(), "2");

  // Starts a new card first, so that the values checked next come from the second recall and are
  // not left over from the finder.
  click("cmdNuovo");
  linesOf<TfrmSottoscorta>([](TfrmSottoscorta& l) { DoubleClick(l, 0); });
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(text("txtCodice"), "B");
}

TEST_F(ArticleListsTest, BelowMinimumComparesNumbersAndSkipsWhatIsNotOne) {
  // EQ and NEW show that equal counts as below. TEXT would be listed if 10 and 9 were compared as
  // strings. EMPTY and BAD have a stock that is not a number, and AFTER shows that a negative
  // stock is compared too.
  addArticles({Article({{"Codice", "EQ"}, {"Giacenza", "5"}, {"Sottoscorta", "5"}}),
               Article({{"Codice", "ABOVE"}, {"Giacenza", "6"}, {"Sottoscorta", "5"}}),
               Article({{"Codice", "TEXT"}, {"Giacenza", "10"}, {"Sottoscorta", "9"}}),
               Article({{"Codice", "EMPTY"}, {"Giacenza", ""}, {"Sottoscorta", "3"}}),
               Article({{"Codice", "NEW"}, {"Giacenza", "0"}, {"Sottoscorta", "0"}}),
               Article({{"Codice", "BAD"}, {"Giacenza", "1,2,3"}, {"Sottoscorta", "9"}}),
               Article({{"Codice", "AFTER"}, {"Giacenza", "-3"}, {"Sottoscorta", "0"}})});
  EXPECT_EQ(codes(linesOf<TfrmSottoscorta>()), QStringList({"AFTER", "EQ", "NEW"}));
}

TEST_F(ArticleListsTest, TheInventoryListsValuedArticlesAndTotalsThem) {
  // Empty or unreadable values are left out of both list and total, while "0,00" is a number and
  // is listed. The total shows at least two decimals and keeps further ones: 1 + 0,2345 gives
  // 1,2345.
  const struct {
    std::vector<const char*> values;
    QStringList listed;
    const char* total;
  } cases[] = {
      {{"10,5", "2,25"}, {"A0", "A1"}, "€ 12,75"}, {{"7"}, {"A0"}, "€ 7,00"},
      {{"1", "0,2345"}, {"A0", "A1"}, "€ 1,2345"}, {{"", "0,00", "3"}, {"A1", "A2"}, "€ 3,00"},
      {{"2", "x", "3"}, {"A0", "A2"}, "€ 5,00"},   {{}, {}, "€ 0,00"},
  };
  for (const auto& c : cases) {
    // Each case starts without the previous articles; the last one adds none and expects an empty
    // list with a zero total.
    QFile::remove(archivePath());
    for (std::size_t i = 0; i < c.values.size(); ++i)
      addArticles({Article({{"Codice", QStringLiteral("A%1").arg(i).toUtf8().constData()},
                            {"Valore", c.values[i]}})});
    QString total;
    const QStringList lines = linesOf<TfrmValoreTotale>([&](TfrmValoreTotale& l) {
      total = l.lblTotale()->text();
      SaveLook(&l, "valore_totale");
    });
    EXPECT_EQ(codes(lines), c.listed) << c.total;
    EXPECT_EQ(total, QString::fromUtf8(c.total));
  }
}

TEST_F(ArticleListsTest, AfterAReadFailureTheInventoryTotalsTheLinesRead) {
  for (const ArchiveFault& fault : kArchiveFaults) {
    SCOPED_TRACE(fault.name);
    // Each article is worth 1, so the total must equal the number of lines: three lines read give
    // "€ 3,00".
    const ArchiveFaultCase archive(fault, archivePath(), kArticleSize, [](const QString& key) {
      const QByteArray code = key.toUtf8();
      return Article({{"Codice", code.constData()}, {"Valore", "1"}});
    });
    QString total;
    // Armed just before the list opens, so the fault hits its reading and not the building of the
    // archive.
    archive.arm();
    const QStringList lines = linesOf<TfrmValoreTotale>([&](TfrmValoreTotale& l) {
      archive.disarm();
      total = l.lblTotale()->text();
    });
    // Repeated in case the window never opened and the callback did not disarm it.
    archive.disarm();
    archive.expectLinesReadBefore(lines);
    // The sum of the lines shown, not of every record a reader reached.
    EXPECT_EQ(total, QStringLiteral("€ %1,00").arg(lines.size()));
  }
}

TEST_F(ArticleListsTest, ThePrintedInventoryCarriesTheTotalInItsTitle) {
  addArticles({Article({{"Codice", "A"}, {"Valore", "10,5"}})});
  linesOf<TfrmValoreTotale>([](TfrmValoreTotale& l) { Press(l, "btnStampa"); });
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"),
            QStringList{"Valore totale articoli in giacenza: € 10,50"});

  // This list prints a fixed title, without a total.
  linesOf<TfrmSottoscorta>([](TfrmSottoscorta& l) { Press(l, "btnStampa"); });
  ASSERT_EQ(desktop.printed.size(), 2);
  EXPECT_EQ(desktop.printed[1].lines("txtTitolo"), QStringList{"Materiali in esaurimento"});
}

TEST_F(ArticleListsTest, FindInTheListWrapsAndIgnoresTheCaseOfAToZ) {
  addArticles(
      {Article({{"Codice", "A"}, {"Marca", "Fiat"}, {"Giacenza", "0"}, {"Sottoscorta", "1"}}),
       Article({{"Codice", "B"}, {"Marca", "Opel"}, {"Giacenza", "0"}, {"Sottoscorta", "1"}}),
       Article({{"Codice", "C"}, {"Marca", "FIAT"}, {"Giacenza", "0"}, {"Sottoscorta", "1"}})});
  linesOf<TfrmSottoscorta>([](TfrmSottoscorta& l) {
    l.txtTrova()->setText("FIAT");
    QTest::keyClick(l.txtTrova(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "btnTrova");
    EXPECT_EQ(SelectedLine(l.list()), -1);  // Enter does not search
    // With nothing selected the search starts at the top. Each further one starts after the
    // selected line, so it passes over Opel to row 2 and then wraps to row 0.
    Press(l, "btnTrova");
    EXPECT_EQ(SelectedLine(l.list()), 0);
    l.btnTrovaClick();
    EXPECT_EQ(SelectedLine(l.list()), 2);
    l.btnTrovaClick();
    EXPECT_EQ(SelectedLine(l.list()), 0);
  });
}

TEST_F(ArticleListsTest, AWholeNoteScrollsIntoTheNarrowListToItsLastCharacter) {
  // 125 fixed characters and a note of 250: much wider than the list, and than its 1600 pixels.
  addArticles({Article({{"Codice", "LUNGO"},
                        {"Giacenza", "0"},
                        {"Sottoscorta", "1"},
                        {"Note", (QString(249, u'n') + u'Z').toUtf8()}})});
  linesOf<TfrmSottoscorta>([](TfrmSottoscorta& l) {
    QListView* list = l.list();
    // Lets the list finish its layout, on which the scroll range and the rectangle read below
    // depend.
    QApplication::processEvents();
    const QModelIndex line = list->model()->index(0, 0);
    const QString text = line.data().toString();
    ASSERT_TRUE(text.endsWith(u'Z'));
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    const QFontMetrics metrics(line.data(Qt::FontRole).value<QFont>());
    // Scrolled fully right, the line's left edge is negative. Adding the text width in the line's
    // own font gives the right edge of the final Z, which must fall inside the viewport.
    const int end = list->visualRect(line).left() + metrics.horizontalAdvance(text);
    EXPECT_LE(end, list->viewport()->width());
    EXPECT_GT(end, 0);
  });
}

}  // namespace
