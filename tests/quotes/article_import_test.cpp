// The article import of the quote rows: the warehouse searched by criteria, a line chosen by
// click or keyboard, the row filled with code, description and price, and the chosen
// article's stock and value rewritten in place when the quantity is unloaded.
#include <QFile>
#include <QImage>
#include <QListView>
#include <chrono>
#include <thread>

#include "common/archive_lock.h"
#include "common/program_folder.h"
#include "common/ui/archive_editor_frame.h"
#include "common/ui/document_rows.h"
#include "quote_window.h"
#include "rates_warehouse/article_record.h"
#include "rates_warehouse/frm_importa_magazzino_doc.h"
#include "support/archive_records.h"
#include "support/files.h"
#include "support/held_archive.h"
#include "support/result_list_driver.h"

namespace {

const QString kNoArticle = QStringLiteral(
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di "
    "importazione.");
const QString kAboveStock = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in "
    "magazzino.\n\r\n\rIndicare una quantità inferiore oppure utilizzare il pulsante per "
    "importare l'articolo senza aggiornare la giacenza.");

QByteArray Article(const char* code, const char* description, const char* stock, const char* cost,
                   const char* value, const char* note = "") {
  return RecordOf(TArticoloRecord, {{"Codice", code},
                                    {"Descrizione", description},
                                    {"Marca", "Bosch"},
                                    {"Prezzo", "18,00"},
                                    {"PercIva", "22"},
                                    {"Prezzo_con_Iva", "21,96"},
                                    {"Costo", cost},
                                    {"Valore", value},
                                    {"Giacenza", stock},
                                    {"Collocazione", "Scaffale B"},
                                    {"Note", note}});
}

// The same article with a new stock and value, every other byte as it was.
QByteArray Unloaded(QByteArray record, const char* stock, const char* value) {
  const int g = TArticoloRecord.offset(TArticoloRecord.indexOf("Giacenza"));
  const int v = TArticoloRecord.offset(TArticoloRecord.indexOf("Valore"));
  StoreFixedText(record.data() + g, 15, QString::fromUtf8(stock));
  StoreFixedText(record.data() + v, 15, QString::fromUtf8(value));
  return record;
}

void ClickLine(TfrmImportaMagazzinoDoc& f, int row) {
  QListView* list = f.list();
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  ASSERT_TRUE(rect.isValid()) << "row " << row;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, rect.center().y()));
}

QString Shown(QWidget& f, const char* label) { return Part<QLabel>(f, label)->text(); }

class ArticleImportTest : public QuoteWindowTest {
 protected:
  QString warehouse() const { return folder.file(QString::fromUtf8(kArticleArchive)); }
  void stock(std::initializer_list<QByteArray> articles) {
    QFile::remove(warehouse());
    AppendToArchive(warehouse(), TArticoloRecord.size(), articles);
  }
  // The row's five texts besides the amount.
  QStringList row(int r) {
    return {text(Row("txtQuant", r)), text(Row("txtCodice", r)), text(Row("txtDesc", r)),
            text(Row("txtPrezzo", r)), text(Row("txtPercSconto", r))};
  }
  // Opens the import of row `r`, searches every article, clicks line `line` and runs `act`.
  void importRow(int r, int line, const std::function<void(TfrmImportaMagazzinoDoc&)>& act) {
    WhileShown<TfrmImportaMagazzinoDoc>(desktop, [=](TfrmImportaMagazzinoDoc& f) {
      Search(f);
      if (line >= 0) ClickLine(f, line);
      act(f);
    });
    ShowRowPage(editorWindow, (r - 1) / kRowsPerPage + 1, false);
    click(Row("impMag", r));
    ASSERT_EQ(desktop.modalWindows.size(), 1);
    desktop.modalWindows.clear();
  }
};

TEST_F(ArticleImportTest, UnloadRewritesStockAndValueAndFillsTheRow) {
  const QByteArray filter = Article("FLT-01", "Filtro olio motore", "10", "12,50", "125,00");
  const QByteArray other = Article("CND-02", "Candela accensione", "40", "3,00", "120,00");
  stock({other, filter});
  setRow(7, "2,5", "", "10");
  bool stillOpen = true;
  QStringList lines;
  importRow(7, 1, [&](TfrmImportaMagazzinoDoc& f) {
    EXPECT_EQ(f.windowTitle(), " Importa articoli da magazzino");
    EXPECT_EQ(Part<QLabel>(f, "lblMemory")->text(), "pre_art_07");
    EXPECT_EQ(f.txtQuant()->text(), "2,5");
    EXPECT_EQ(Shown(f, "lblTrovate"), "Il presente elenco contiene 2 schede.");
    lines = Lines(f);
    EXPECT_EQ(Shown(f, "lblCodice"), "FLT-01");
    EXPECT_EQ(Shown(f, "lblDescrizione"), "Filtro olio motore");
    EXPECT_EQ(Shown(f, "lblGiacenza"), "10");
    EXPECT_EQ(Shown(f, "lblPosizione"), "2");
    Press(f, "btnAggiorna");
    stillOpen = f.isVisible();
  });
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(lines, (QStringList{QStringLiteral("CND-02") + QString(24, ' ') + "  " +
                                    "Candela accensione" + QString(27, ' ') +
                                    "  Prezzo: " + "18,00" + QString(10, ' ') + "  Giacenza: 40",
                                QStringLiteral("FLT-01") + QString(24, ' ') + "  " +
                                    "Filtro olio motore" + QString(27, ' ') +
                                    "  Prezzo: " + "18,00" + QString(10, ' ') + "  Giacenza: 10"}));
  const QByteArray archive = ReadFileBytes(warehouse());
  ASSERT_EQ(archive.size(), 2 * TArticoloRecord.size());
  EXPECT_TRUE(archive.left(TArticoloRecord.size()) == other);
  const QByteArray rewritten = archive.mid(TArticoloRecord.size());
  EXPECT_TRUE(rewritten == Unloaded(filter, "7,5", "93,75"));
  EXPECT_EQ(rewritten.mid(2462, 4), QByteArray("\x03"
                                               "7,5"));
  EXPECT_EQ(rewritten.mid(1655, 6), QByteArray("\x05"
                                               "93,75"));
  // The quantity and discount stay; nothing of the quote is saved.
  EXPECT_EQ(row(7), (QStringList{"2,5", "FLT-01", "Filtro olio motore", "18,00", "10"}));
  EXPECT_EQ(row(6), (QStringList{"", "", "", "", ""}));
  EXPECT_FALSE(QFile::exists(archivePath()) && !this->archive().isEmpty());
  EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
}

TEST_F(ArticleImportTest, QuantitiesTheStockAllowsOrRefuses) {
  const struct {
    const char* quantity;  // as the row holds it
    const char* stock;
    const char* value;
    const char* newStock;  // nullptr: refused with the warning, the window stays open
    const char* newValue;
  } cases[] = {
      {"10", "10", "125,00", "0", "0,00"},       // the whole stock
      {"0", "10,50", "1,00", "10,5", "131,25"},  // nothing unloaded, a stale value mended
      {"11", "10", "125,00", nullptr, nullptr},  // above the stock
      {"10,0001", "10", "125,00", nullptr, nullptr},
      {"-1", "10", "125,00", nullptr, nullptr},  // a negative quantity would load the stock
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity);
    const QByteArray article = Article("FLT-01", "Filtro olio", c.stock, "12,50", c.value);
    stock({article});
    setRow(1, QString::fromUtf8(c.quantity), "");
    set(Row("txtCodice", 1), "");
    desktop.messages.clear();
    bool stillOpen = false;
    importRow(1, 0, [&](TfrmImportaMagazzinoDoc& f) {
      Press(f, "btnAggiorna");
      stillOpen = f.isVisible();
      if (stillOpen) Press(f, "btnChiudi");
    });
    if (c.newStock) {
      EXPECT_FALSE(stillOpen);
      EXPECT_TRUE(desktop.messages.isEmpty());
      EXPECT_TRUE(ReadFileBytes(warehouse()) == Unloaded(article, c.newStock, c.newValue));
      EXPECT_EQ(text(Row("txtCodice", 1)), "FLT-01");
    } else {
      EXPECT_TRUE(stillOpen);
      ASSERT_EQ(desktop.messages.size(), 1);
      EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
      EXPECT_EQ(desktop.messages[0].text, kAboveStock);
      EXPECT_TRUE(ReadFileBytes(warehouse()) == article);
      EXPECT_EQ(text(Row("txtCodice", 1)), "");
    }
  }
}

TEST_F(ArticleImportTest, TheArticleIsReadAgainWhenItIsUnloaded) {
  const QByteArray article = Article("FLT-01", "Filtro olio", "10", "12,50", "125,00");
  stock({article});
  setRow(1, "4", "");
  // The cost changed by another desk after the click counts in the value written.
  QByteArray dearer = article;
  StoreFixedText(dearer.data() + TArticoloRecord.offset(TArticoloRecord.indexOf("Costo")), 15,
                 QStringLiteral("20,00"));
  importRow(1, 0, [&](TfrmImportaMagazzinoDoc& f) {
    EXPECT_EQ(Shown(f, "lblGiacenza"), "10");
    WriteFileBytes(warehouse(), dearer);
    Press(f, "btnAggiorna");
  });
  EXPECT_TRUE(ReadFileBytes(warehouse()) == Unloaded(dearer, "6", "120,00"));
  EXPECT_EQ(text(Row("txtCodice", 1)), "FLT-01");

  // A stock changed meanwhile changes the article's line: nothing is unloaded twice over, and
  // the row stays empty.
  stock({article});
  set(Row("txtCodice", 1), "");
  bool stillOpen = true;
  importRow(1, 0, [&](TfrmImportaMagazzinoDoc& f) {
    WriteFileBytes(warehouse(), Unloaded(article, "3", "37,50"));
    Press(f, "btnAggiorna");
    stillOpen = f.isVisible();
  });
  EXPECT_FALSE(stillOpen);
  EXPECT_TRUE(ReadFileBytes(warehouse()) == Unloaded(article, "3", "37,50"));
  EXPECT_EQ(text(Row("txtCodice", 1)), "");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ArticleImportTest, TheLineChosenIsTheArticleCopiedAndUnloaded) {
  // Equal lines: same code, price, stock and first 45 characters of description.
  const char* description = "Pneumatico estivo 205/55 R16 91V marca Michelin Primacy";
  const QByteArray earlier = Article("PNE-01", description, "8", "60,00", "480,00", "primo");
  const QByteArray later = Article("PNE-01", description, "8", "60,00", "480,00", "secondo");
  stock({earlier, later});
  setRow(3, "2", "");
  importRow(3, 0, [&](TfrmImportaMagazzinoDoc& f) {
    ASSERT_EQ(Lines(f).size(), 2);
    EXPECT_EQ(Lines(f)[0], Lines(f)[1]);
    EXPECT_EQ(Shown(f, "lblPosizione"), "1");
    Press(f, "btnAggiorna");
  });
  EXPECT_TRUE(ReadFileBytes(warehouse()) == Unloaded(earlier, "6", "360,00") + later);
  EXPECT_EQ(text(Row("txtDesc", 3)), QString::fromUtf8(description));  // written whole

  // Chosen with the keyboard: the labels follow, and the import without unload copies it.
  stock({Article("AAA-1", "Olio", "1", "1,00", "1,00"),
         Article("BBB-2", "Liquido", "2", "1,00", "2,00")});
  importRow(4, 0, [&](TfrmImportaMagazzinoDoc& f) {
    f.list()->setFocus();
    QTest::keyClick(f.list(), Qt::Key_Down);
    EXPECT_EQ(Shown(f, "lblCodice"), "BBB-2");
    EXPECT_EQ(Shown(f, "lblPosizione"), "2");
    Press(f, "btnNonAggiornare");
  });
  EXPECT_EQ(row(4), (QStringList{"", "BBB-2", "Liquido", "18,00", ""}));
  EXPECT_EQ(ReadFileBytes(warehouse()).mid(TArticoloRecord.size() + 2462, 2), QByteArray("\x01"
                                                                                         "2"));
}

TEST_F(ArticleImportTest, EitherImportWantsALineAndAnEmptyQuantityWritesNothing) {
  const QByteArray article = Article("FLT-01", "Filtro olio", "10", "12,50", "125,00");
  stock({article});
  importRow(2, -1, [&](TfrmImportaMagazzinoDoc& f) {
    EXPECT_EQ(f.txtQuant()->text(), "0");  // the row had no quantity
    Press(f, "btnNonAggiornare");
    Press(f, "btnAggiorna");
    EXPECT_TRUE(f.isVisible());
    ClickLine(f, 0);
    f.txtQuant()->clear();
    Press(f, "btnAggiorna");
  });
  EXPECT_EQ(messageTexts(), (QStringList{kNoArticle, kNoArticle}));
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  EXPECT_TRUE(ReadFileBytes(warehouse()) == article);
  EXPECT_EQ(row(2), (QStringList{"", "", "", "", ""}));
}

TEST_F(ArticleImportTest, TheQuantityTakesDigitsAndACommaAndIsTidiedOnLeaving) {
  stock({Article("FLT-01", "Filtro olio", "10", "12,50", "125,00")});
  importRow(1, 0, [&](TfrmImportaMagazzinoDoc& f) {
    QLineEdit* quantity = f.txtQuant();
    quantity->setFocus();
    EXPECT_TRUE(Part(f, "effQuant")->isVisible());
    quantity->clear();
    QTest::keyClicks(quantity, "1a2,-5x");
    EXPECT_EQ(quantity->text(), "12,5");
    quantity->clear();
    QTest::keyClicks(quantity, "1234567");
    EXPECT_EQ(quantity->text(), "123456");
    const std::pair<const char*, const char*> exits[] = {
        {"2,50", "2,5"}, {"007", "7"}, {",", "0"}, {"1,2,3", "0"}, {"1,23456", "1,2346"}, {"", ""}};
    for (const auto& [typed, left] : exits) {
      quantity->setFocus();
      quantity->setText(QString::fromUtf8(typed));
      f.txtTrova()->setFocus();
      EXPECT_EQ(quantity->text(), QString::fromUtf8(left)) << typed;
    }
    quantity->setFocus();
    QTest::keyClick(quantity, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "btnAggiorna"));
    Press(f, "btnChiudi");
  });
}

TEST_F(ArticleImportTest, OnlyTheRowTagsFillARow) {
  stock({Article("FLT-01", "Filtro olio", "10", "12,50", "125,00")});
  const struct {
    const char* tag;
    int filled;  // the row written, 0 for none
  } cases[] = {{"pre_art_30", 30},
               {" pre_art_12 ", 12},
               {"pre_art_31", 0},
               {"pre_art_7", 0},
               {"PRE_ART_05", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    desktop.onModal = [](QDialog& d) {
      auto& f = dynamic_cast<TfrmImportaMagazzinoDoc&>(d);
      Search(f);
      ClickLine(f, 0);
      Press(f, "btnNonAggiornare");
    };
    ShowWithCallerTag<TfrmImportaMagazzinoDoc>(editorWindow, QString::fromUtf8(c.tag));
    for (int r = 1; r <= kDocumentRows; ++r) {
      EXPECT_EQ(text(Row("txtCodice", r)), r == c.filled ? "FLT-01" : "") << r;
      set(Row("txtCodice", r), "");
    }
  }
}

TEST_F(ArticleImportTest, TheChosenArticleShowsItsDescriptionInTwoLinesAndWholeInItsTooltip) {
  // The longest description the card holds, in words, as a long one is written.
  QString description;
  while (description.size() < 245)
    description += QStringLiteral("Pastiglie freno anteriori ceramiche con sensore usura ");
  description = description.left(250).trimmed();
  stock({Article("PST-09", description.toUtf8().constData(), "4", "30,00", "120,00")});
  importRow(3, 0, [&](TfrmImportaMagazzinoDoc& f) {
    auto* shown = Part<QLabel>(f, "lblDescrizione");
    EXPECT_EQ(shown->text(), description);
    // Two lines of it within the label, the rest behind an ellipsis, all of it in the tooltip.
    const QImage drawn = shown->grab().toImage();
    EXPECT_GE(shown->height(), 2 * shown->fontMetrics().lineSpacing());
    EXPECT_EQ(shown->toolTip(), description);
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (drawn.pixelColor(x, y).red() > drawn.pixelColor(x, y).blue() + 60) {
          ++inked;
          break;
        }
    EXPECT_GT(inked, shown->fontMetrics().lineSpacing());  // two lines of crimson ink
    // The label clear of what stands around it; the list reaches down to the titles, the
    // import commands stand right under the values.
    const QRect label = shown->geometry();
    for (const char* beside : {"lblCodice", "lblGiacenza", "btnNonAggiornare", "btnAggiorna"})
      EXPECT_FALSE(label.intersects(Part<QWidget>(f, beside)->geometry())) << beside;
    EXPECT_FALSE(label.intersects(f.list()->geometry()));
    const QRect titles = Part<QWidget>(f, "titDescrizioneArticolo")->geometry();
    EXPECT_LE(titles.top() - f.list()->geometry().bottom(), 12);
    const QRect commands = Part<QWidget>(f, "btnAggiorna")->geometry();
    EXPECT_LE(commands.top() - label.bottom(), 8);
    EXPECT_LE(commands.top() - Part<QWidget>(f, "txtQuant")->geometry().bottom(), 14);
  });
}

// The warehouse card of an article, open while a quote unloads that article: its save would put
// the old stock back, so it asks first; No shows the stock stored and writes nothing, Yes
// stores the card as it stands.
TEST_F(ArticleImportTest, AnArticleCardOpenDuringAnUnloadAsksBeforeItsSavePutsTheOldStockBack) {
  const QByteArray article = Article("FLT-01", "Filtro olio", "3", "12,50", "37,50");
  const QByteArray unloaded = Unloaded(article, "1", "12,50");
  auto* card = window<ArchiveEditorFrame>("frmMagazzino");
  const auto field = [card](const char* name) { return Part<QLineEdit>(*card, name); };
  for (const BoxAnswer answer : {BoxAnswer::No, BoxAnswer::Yes}) {
    SCOPED_TRACE(answer == BoxAnswer::No ? "No" : "Yes");
    stock({article});
    card->cmdPrimoClick();
    ASSERT_EQ(field("txtGiacenza")->text(), "3");
    setRow(1, "2", "");
    set(Row("txtCodice", 1), "");
    importRow(1, 0, [](TfrmImportaMagazzinoDoc& f) { Press(f, "btnAggiorna"); });
    ASSERT_TRUE(ReadFileBytes(warehouse()) == unloaded);

    field("txtNote")->setText("Ordinare entro marzo");
    desktop.messages.clear();
    desktop.answers = {answer};
    card->cmdSalvaClick();
    ASSERT_FALSE(desktop.messages.isEmpty());
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Confirm);
    EXPECT_EQ(desktop.messages[0].text, ChangedSinceOpenedQuestion);
    EXPECT_EQ(desktop.messages[0].asker, "frmMagazzino");
    RecordBuffer stored(TArticoloRecord);
    stored.bytes() = ReadFileBytes(warehouse());
    if (answer == BoxAnswer::No) {
      EXPECT_EQ(desktop.messages.size(), 1);
      EXPECT_TRUE(stored.bytes() == unloaded);
      EXPECT_EQ(field("txtGiacenza")->text(), "1");
      EXPECT_EQ(field("txtNote")->text(), "");
    } else {
      EXPECT_EQ(desktop.messages.size(), 2);
      EXPECT_EQ(stored.text("Giacenza"), "3");
      EXPECT_EQ(stored.text("Note"), "Ordinare entro marzo");
    }
  }
}

// Another desk unloads the same article while this one unloads it, holding the archive's lock
// between this desk's reading of the line and its write: the unload is taken from the stock
// the other desk left, never from the one read before, so neither unload is undone.
TEST_F(ArticleImportTest, AnUnloadCountsFromTheStockAnotherDeskLeftMeanwhile) {
  using namespace std::chrono_literals;
  const QByteArray article = Article("FLT-01", "Filtro olio", "10", "12,50", "125,00");
  const QByteArray byTheOtherDesk = Unloaded(article, "3", "37,50");
  const struct {
    const char* quantity;
    const char* newStock;  // nullptr: more than the other desk left, refused with the warning
    const char* newValue;
  } cases[] = {{"2", "1", "12,50"}, {"4", nullptr, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity);
    stock({article});
    setRow(1, QString::fromUtf8(c.quantity), "");
    set(Row("txtCodice", 1), "");
    desktop.messages.clear();
    ArchiveLock other(warehouse());
    ASSERT_TRUE(other.acquire());
    std::thread otherDesk([&] {
      std::this_thread::sleep_for(300ms);
      WriteFileBytes(warehouse(), byTheOtherDesk);
      other.release();
    });
    bool stillOpen = false;
    importRow(1, 0, [&](TfrmImportaMagazzinoDoc& f) {
      Press(f, "btnAggiorna");
      stillOpen = f.isVisible();
      if (stillOpen) Press(f, "btnChiudi");
    });
    otherDesk.join();
    if (c.newStock) {
      EXPECT_FALSE(stillOpen);
      EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
      EXPECT_TRUE(ReadFileBytes(warehouse()) == Unloaded(article, c.newStock, c.newValue));
      EXPECT_EQ(text(Row("txtCodice", 1)), "FLT-01");
    } else {
      EXPECT_TRUE(stillOpen);
      ASSERT_EQ(desktop.messages.size(), 1);
      EXPECT_EQ(desktop.messages[0].text, kAboveStock);
      EXPECT_TRUE(ReadFileBytes(warehouse()) == byTheOtherDesk);
      EXPECT_EQ(text(Row("txtCodice", 1)), "");
    }
  }
}

// Another desk holds the warehouse past the wait: the pointer shows busy while the unload
// waits, the user is told that the archive is in use, and the window stays as it is with the row
// untouched; the same unload once that desk is done goes through, once.
TEST_F(ArticleImportTest, AnUnloadHeldOffByAnotherDeskWaitsForTheSameClickOnceItIsDone) {
  const QByteArray article = Article("FLT-01", "Filtro olio", "10", "12,50", "125,00");
  stock({article});
  setRow(1, "2", "");
  set(Row("txtCodice", 1), "");
  desktop.messages.clear();
  HeldByAnotherDesk other(warehouse());
  bool closed = false;
  importRow(1, 0, [&](TfrmImportaMagazzinoDoc& f) {
    Press(f, "btnAggiorna");
    other.expectToldInUse(desktop.messages, BoxKind::Plain);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtQuant()->text(), "2");
    EXPECT_TRUE(ReadFileBytes(warehouse()) == article);
    EXPECT_EQ(text(Row("txtCodice", 1)), "");

    other.release();
    desktop.messages.clear();
    Press(f, "btnAggiorna");
    closed = !f.isVisible();
    if (!closed) Press(f, "btnChiudi");
  });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_TRUE(ReadFileBytes(warehouse()) == Unloaded(article, "8", "100,00"));
  EXPECT_EQ(text(Row("txtCodice", 1)), "FLT-01");
}

}  // namespace
