/*
 * Lets a document row take an article from the warehouse list, with or without unloading a
 * quantity from its stock. The opener stores the row's tag in the window's memory label; that tag
 * later selects the table that says which fields of which editor are filled. Selecting a line only
 * shows the article, while both import buttons read the record again from the archive. With an
 * unload the order is fixed: the archive is written first and the row is filled only when that
 * succeeded, so a document never holds an article whose requested unload failed.
 */
#include "rates_warehouse/frm_importa_magazzino_doc.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "common/document_computation.h"
#include "common/number.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/document_rows.h"
#include "common/ui/field_events.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/record_editor.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"
#include "rates_warehouse/article_amounts.h"
#include "rates_warehouse/article_criteria.h"
#include "rates_warehouse/article_list_line.h"
#include "rates_warehouse/article_record.h"

namespace {

// The editors whose rows take an article: the tag of row NN is the prefix followed by NN.
struct RowTarget {
  // Must equal the prefix the editor passes to OpenArticleImport, since the finished tag is what
  // ties a window to its copy table.
  const char* tagPrefix;
  const char* window;
};
constexpr RowTarget kRowTargets[] = {
    {"pre_art_", "frmPreventivi"},
    {"ddt_art_", "frmDDT"},
};

// One table per row of every editor: code, description and price, written whole.
std::vector<CopyTable> RowCopies() {
  // Two editors give twice kDocumentRows tables. For row 7 of the first, the tag "pre_art_07"
  // leads to that row's three fields in frmPreventivi.
  std::vector<CopyTable> tables;
  for (const RowTarget& target : kRowTargets)
    for (int row = 1; row <= kDocumentRows; ++row)
      tables.push_back({.tag = RowComponent(target.tagPrefix, row),
                        .window = target.window,
                        .values = {{RowComponent("txtCodice", row), {Named("Codice")}},
                                   {RowComponent("txtDesc", row), {Named("Descrizione")}},
                                   {RowComponent("txtPrezzo", row), {Named("Prezzo")}}}});
  return tables;
}

// Under the list, right below it: the titles, the chosen article (its description in two
// lines at most, whole in its tooltip) and, right below, the two import commands.
constexpr int kCaptionHeight = 22;
// Also given to the description label as its line limit, so the height reserved and the lines
// drawn change together.
constexpr int kDescriptionLines = 2;
constexpr int kDescriptionHeight = kDescriptionLines * 16;  // Verdana 12 bold
constexpr int kCommandHeight = 34;
// Together the parts reserve 22 + 32 + 6 + 34 = 94 pixels under the list; the constructor places
// its widgets within that room.
constexpr int kCommandGap = 6;

const ResultListSetup kSetup{
    .objectName = "frmImportaMagazzinoDoc",
    .caption = " Importa articoli da magazzino",
    .source = ArchiveSource::ProgramFile(kArticleArchive, TArticoloRecord),
    .line = ArticleImportLine(),
    .printTitle = "Riepilogo articoli in magazzino",
    .copies = RowCopies(),
    .criteria = ArticleCriteria(),
    .countText = "Il presente elenco contiene %1 schede.",
    .clientSize = {862, 560},
    .headerPicture = "lista_importa_magazzino",
    .countLine = true,
    .hintAboveList = "Richiamare i dati di una scheda selezionandola con un clic.",
    .roomUnderList = kCaptionHeight + kDescriptionHeight + kCommandGap + kCommandHeight,
};

const QString kNoArticle = QStringLiteral(
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di "
    "importazione.");
// Shown for a negative quantity as well as for one above the stock.
const QString kAboveStock = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in "
    "magazzino.\n\r\n\rIndicare una quantità inferiore oppure utilizzare il pulsante per "
    "importare l'articolo senza aggiornare la giacenza.");

QLabel* Caption(QWidget* panel, const char* name, const char* text, int x, int y) {
  return MakeText(panel, QString::fromUtf8(name), QString::fromUtf8(text),
                  QStringLiteral("Verdana"), 12, true, x, y);
}

QLabel* Shown(QWidget* panel, const char* name, int x, int y, int width) {
  QLabel* label = Caption(panel, name, "", x, y);
  // The label is created empty, so its width is set here from the column and not from a text.
  label->setFixedWidth(width);
  label->setStyleSheet(QStringLiteral("color: crimson;"));
  return label;
}

// The quantity's exit: a number keeps four decimals at most; a text that is none becomes "0".
QString QuantityText(const QString& text) {
  // A blank stays blank and is not turned into "0": the unload command treats it as no quantity
  // and closes without importing.
  if (Trim(text).isEmpty()) return text;
  const QString value = NormalizeNumberText(text);
  return value.isEmpty() ? QStringLiteral("0") : value;
}

}  // namespace

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
  QWidget* panel = panContainer();
  // Left to right: the chosen article's code, description and stock, and the quantity to
  // unload, each below its title. Under them, the two import commands side by side.
  const QRect room = roomUnderList();
  // The 22 is the caption height counted in the reserved room; the two must stay equal.
  const int captions = room.y(), values = captions + 22;
  const int codeX = room.x(), descriptionX = codeX + 160;
  // QRect::right() is the last pixel inside, hence the + 1. With x 20 and width 800 the edge is
  // 820, the quantity starts at 650, the stock at 505 and the description at 180, which leaves the
  // description 505 - 180 - 10 = 315 pixels.
  const int quantityX = room.right() + 1 - 170, stockX = quantityX - 145;
  Caption(panel, "titCodiceArticolo", "Codice articolo:", codeX, captions);
  Caption(panel, "titDescrizioneArticolo", "Descrizione:", descriptionX, captions);
  Caption(panel, "titGiacenza", "Giacenza attuale:", stockX, captions);
  Caption(panel, "titQuant", "Quantità da scaricare:", quantityX, captions);
  Shown(panel, "lblCodice", codeX, values, descriptionX - codeX - 10);
  auto* description = new ElidedText(panel, QStringLiteral("lblDescrizione"), kDescriptionLines);
  description->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  QPalette crimson = description->palette();
  crimson.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
  description->setPalette(crimson);
  description->setGeometry(descriptionX, values, stockX - descriptionX - 10, kDescriptionHeight);
  Shown(panel, "lblGiacenza", stockX, values, quantityX - stockX - 10);
  txtQuant_ = new QLineEdit(QStringLiteral("0"), panel);
  txtQuant_->setObjectName(QStringLiteral("txtQuant"));
  txtQuant_->setGeometry(quantityX, values - 2, 150, 28);
  // These hidden labels are filled by name along with the visible ones, so their object names must
  // match those used in lstRecordsClick.
  MakeHiddenLabel(panel, QStringLiteral("lblCosto"), QStringLiteral("0"));
  MakeHiddenLabel(panel, QStringLiteral("lblValore"), QStringLiteral("0"));
  MakeHiddenLabel(panel, QStringLiteral("lblPosizione"), QStringLiteral("0"));

  // Two equal buttons with 40 pixels between them: a room of 800 gives 380 each.
  const int commandWidth = (room.width() - 40) / 2;
  // Counted up from the bottom edge: in a room 94 high the buttons start at 60, just after
  // caption, description and gap.
  const int commands = room.bottom() + 1 - kCommandHeight;
  auto* btnNonAggiornare =
      MakeDialogButton(panel, QStringLiteral("btnNonAggiornare"),
                       QStringLiteral("Importa articolo senza aggiornare giacenza"),
                       QRect(codeX, commands, commandWidth, kCommandHeight));
  auto* btnAggiorna = MakeDialogButton(
      panel, QStringLiteral("btnAggiorna"), QStringLiteral("Importa articolo e aggiorna giacenza"),
      QRect(room.right() + 1 - commandWidth, commands, commandWidth, kCommandHeight));
  connect(btnNonAggiornare, &QPushButton::clicked, this,
          &TfrmImportaMagazzinoDoc::btnNonAggiornareClick);
  connect(btnAggiorna, &QPushButton::clicked, this, &TfrmImportaMagazzinoDoc::btnAggiornaClick);

  const FieldRule quantity[] = {
      {.field = "txtQuant", .maxLength = 6, .key = KeyRule::Amount, .next = "btnAggiorna"}};
  ApplyFieldRules(this, {.rules = quantity, .pickDate = {}});
  OnFieldEvents(txtQuant_,
                {.exit = [this] { txtQuant_->setText(QuantityText(txtQuant_->text())); }});

  // Listening to the selection and not to clicks also covers the arrow keys. The connection
  // belongs to the list's present selection model and would be lost if the list were given another
  // model.
  connect(list()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TfrmImportaMagazzinoDoc::lstRecordsClick);
}

// A line is chosen by a click; a double click is no command of its own here.
bool TfrmImportaMagazzinoDoc::eventFilter(QObject* watched, QEvent* event) {
  // Returning true ends the event here, so a double click does not reach the list.
  if (watched == list()->viewport() && event->type() == QEvent::MouseButtonDblClick) return true;
  // The qualified call goes straight to OnDemandWindow and passes over any filter FinderWindow
  // has.
  return OnDemandWindow::eventFilter(watched, event);
}

void TfrmImportaMagazzinoDoc::lstRecordsClick() {
  const int row = SelectedLine(list());
  // A selection that has just been emptied reports no row; the labels then keep the last article.
  if (row < 0) return;
  const auto* model = static_cast<const ResultListModel*>(list()->model());
  // The list entry only identifies the record; the values shown come from the archive file.
  const std::optional<PickedRecord> picked =
      PickByListLine(archivePath(), line(), model->entry(row));
  if (!picked) return;  // the labels keep what they held
  RecordBuffer article(TArticoloRecord);
  article.bytes() = picked->bytes;
  const std::pair<const char*, std::string_view> shown[] = {{"lblCodice", "Codice"},
                                                            {"lblDescrizione", "Descrizione"},
                                                            {"lblGiacenza", "Giacenza"},
                                                            {"lblCosto", "Costo"},
                                                            {"lblValore", "Valore"}};
  for (const auto& [label, name] : shown)
    OwnComponent<QLabel>(this, QString::fromUtf8(label))->setText(article.text(name));
  // The index counts from zero and the label from one, so the first record shows "1".
  OwnComponent<QLabel>(this, QStringLiteral("lblPosizione"))
      ->setText(QString::number(picked->index + 1));
}

std::optional<PickedRecord> TfrmImportaMagazzinoDoc::chosenRecord(bool& selected) {
  const int row = SelectedLine(list());
  // Separates the two empty results: with false the user has been warned and the window should
  // stay, with true the line was chosen but its record could not be picked.
  selected = row >= 0;
  if (!selected) {
    WarningBox(this, kNoArticle);
    return std::nullopt;
  }
  const auto* model = static_cast<const ResultListModel*>(list()->model());
  return PickByListLine(archivePath(), line(), model->entry(row));
}

void TfrmImportaMagazzinoDoc::fillRow(const QByteArray& record) {
  // The memory label holds the tag of the row that opened the window, so it must be set before
  // either import command runs.
  CopyIntoCaller(setup().copies, lblMemory()->text(), TArticoloRecord, record, -1);
}

void TfrmImportaMagazzinoDoc::btnNonAggiornareClick() {
  bool selected = false;
  const std::optional<PickedRecord> picked = chosenRecord(selected);
  // Without a selection the window stays open for another try; once a line is chosen it closes,
  // even if the record was not found and the row stays unfilled.
  if (!selected) return;
  if (picked) fillRow(picked->bytes);
  close();
}

void TfrmImportaMagazzinoDoc::btnAggiornaClick() {
  // Repeats the field's exit, so the quantity is normalized even when the command runs without the
  // field having lost the focus.
  txtQuant_->setText(QuantityText(txtQuant_->text()));
  bool selected = false;
  std::optional<PickedRecord> picked = chosenRecord(selected);
  if (!selected) return;
  const QString quantity = Trim(txtQuant_->text());
  const std::optional<long double> q = ReadNumberExtended(quantity);
  // A vanished record, a blank quantity or one that is no number closes the window with neither
  // archive nor row changed.
  if (!picked || quantity.isEmpty() || !q) {
    close();
    return;
  }
  // Subtracting a negative quantity would raise the stock, so it is refused before the archive is
  // opened.
  if (*q < 0) {
    WarningBox(this, kAboveStock);
    return;
  }
  // The record checked, unloaded and copied is the one the archive holds under the write's lock:
  // its stock is the one now there, not the one shown when the line was chosen, and another
  // desk's unload of the same article in the same moment is never undone.
  RecordBuffer article(TArticoloRecord);
  // Starts as Missing, so that outcome stands unless the callback is given a stored record and
  // sets another.
  enum class Unload { Done, AboveStock, Unreadable, Missing } outcome = Unload::Missing;
  std::optional<QString> stock;
  QString value;
  // Returns the new bytes to store, or nothing to leave the record alone, and gives the reason in
  // outcome. The article, stock and value it fills are used after the write.
  const auto unload = [&](const QByteArray* stored) -> std::optional<QByteArray> {
    if (!stored) return std::nullopt;
    article.bytes() = *stored;
    const std::optional<long double> s = ReadNumberExtended(article.text("Giacenza"));
    // Unloading 5 from a stock of 3 is refused; unloading 3 from 3 is allowed and leaves none.
    if (s && *q > *s) {
      outcome = Unload::AboveStock;
      return std::nullopt;
    }
    // A stored stock that cannot be read as a number gives no total, so the record is left alone
    // and not counted from zero.
    stock = s ? StockTotalText(article.text("Giacenza"), quantity, false) : std::nullopt;
    if (!stock) {
      outcome = Unload::Unreadable;
      return std::nullopt;
    }
    // The value follows the new stock. If none can be worked out from the cost, "0,00" is stored
    // and the unload still goes ahead.
    value = StockValueText(article.text("Costo"), *stock).value_or(QStringLiteral("0,00"));
    article.setText("Giacenza", *stock);
    article.setText("Valore", value);
    outcome = Unload::Done;
    return article.bytes();
  };
  RecordFile file(archivePath(), TArticoloRecord.size());
  // A true result does not mean that the record changed: the callback may have declined, which is
  // why outcome is tested beside it below.
  const bool written = file.open() && file.rewrite(picked->index, unload);
  // The window stays open with its line and quantity, so a smaller number can be entered at once.
  if (written && outcome == Unload::AboveStock) {
    WarningBox(this, kAboveStock);
    return;
  }
  if (!written || outcome == Unload::Missing) {
    // The row stays as it was: an article is never copied without its unload. Held off by
    // another desk, the window stays as it is, for the same unload once that desk is done.
    const ArchiveFailure failure = written ? ArchiveFailure::Access : file.failure();
    PlainMessageBox(this, ArchiveFailureMessage(failure));
    if (failure != ArchiveFailure::Busy) close();
    return;
  }
  // Only Unreadable can get here, as the other outcomes have returned or are Done. Nothing was
  // written and the row stays unfilled.
  if (outcome != Unload::Done) {
    close();
    return;
  }
  // The archive is released before the editor's row is filled; what follows uses only the local
  // copies.
  file.close();
  OwnComponent<QLabel>(this, QStringLiteral("lblGiacenza"))->setText(*stock);
  OwnComponent<QLabel>(this, QStringLiteral("lblValore"))->setText(value);
  OwnComponent<QLabel>(this, QStringLiteral("lblPosizione"))
      ->setText(QString::number(picked->index + 1));
  // Copies the bytes that were written, not those picked at the start, so the row gets code,
  // description and price as they stood at the unload.
  fillRow(article.bytes());
  close();
}

void OpenArticleImport(QWidget* editor, const char* tagPrefix, int row) {
  // May be null when the editor has no such field; the window then keeps its own starting quantity
  // of "0", as it does for a blank one.
  const auto* rowQuantity =
      OwnComponent<QLineEdit>(editor, QString::fromUtf8(RowComponent("txtQuant", row)));
  ShowOnDemand<TfrmImportaMagazzinoDoc>(editor, [&](TfrmImportaMagazzinoDoc& w) {
    // Row 7 with the prefix "ddt_art_" stores "ddt_art_07", the tag fillRow looks up in the copy
    // tables.
    w.lblMemory()->setText(QString::fromUtf8(RowComponent(tagPrefix, row)));
    if (rowQuantity && !Trim(rowQuantity->text()).isEmpty())
      w.txtQuant()->setText(Trim(rowQuantity->text()));
  });
}
