// The transport document's rows take articles from the warehouse through the same import as
// the quote rows, under their own tags.
#include <QFile>

#include "common/ui/document_rows.h"
#include "ddt_window.h"
#include "rates_warehouse/article_record.h"
#include "rates_warehouse/frm_importa_magazzino_doc.h"
#include "support/archive_records.h"
#include "support/files.h"
#include "support/result_list_driver.h"

namespace {

class DdtArticleImportTest : public DdtWindowTest {};

TEST_F(DdtArticleImportTest, ARowButtonImportsTheArticleAndUnloadsTheStock) {
  const QString warehouse = folder.file(QString::fromUtf8(kArticleArchive));
  // One article with 10 pieces in stock, worth 125,00 at a cost of 12,50 each. It is the sole
  // record given to the archive here.
  AppendToArchive(warehouse, TArticoloRecord.size(),
                  {RecordOf(TArticoloRecord, {{"Codice", "FLT-01"},
                                              {"Descrizione", "Filtro olio"},
                                              {"Prezzo", "18,00"},
                                              {"Costo", "12,50"},
                                              {"Valore", "125,00"},
                                              {"Giacenza", "10"}})});
  const auto row = [](const char* prefix, int r) {
    // Pads the row to two digits, as the component names have it: "impMag" and 12 give "impMag12",
    // and row 3 would give "03".
    return QString::fromUtf8(prefix) + QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
  };
  set(row("txtQuant", 12), "2");
  QString tag;
  // Has to be set up before the click on the row's button, because that click opens the dialog
  // these steps act on.
  WhileShown<TfrmImportaMagazzinoDoc>(desktop, [&](TfrmImportaMagazzinoDoc& f) {
    tag = Part<QLabel>(f, "lblMemory")->text();
    Search(f);
    QListView* list = f.list();
    const QRect rect = list->visualRect(list->model()->index(0, 0));
    // Picks the first line found, at half its height, so that "btnAggiorna" has an article to hand
    // over.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, rect.center().y()));
    Press(f, "btnAggiorna");
  });
  ShowRowPage(editorWindow, 3, false);
  click(row("impMag", 12));
  EXPECT_EQ(tag, "ddt_art_12");
  EXPECT_EQ(text(row("txtCodice", 12)), "FLT-01");
  EXPECT_EQ(text(row("txtDesc", 12)), "Filtro olio");
  RecordBuffer article(TArticoloRecord);
  article.bytes() = ReadFileBytes(warehouse);
  // The row asks for 2 of the 10 pieces, which leaves 8. The figure is read from the file, so the
  // unloading must have reached the disk.
  EXPECT_EQ(article.text("Giacenza"), "8");
}

}  // namespace
