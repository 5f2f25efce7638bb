/*
 * Lists the stock articles and shows their total value in a band below the list. The constructor
 * builds the band in the room that the setup reserves; each showing reads the archive, gathers the
 * sum and writes it to the label. Printing takes the total from that label, so the heading matches
 * the screen.
 */
#include "rates_warehouse/frm_valore_totale.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "common/number.h"
#include "common/text.h"
#include "common/ui/archive_editor_frame.h"
#include "common/ui/editor_layout.h"
#include "common/ui/format_settings.h"
#include "common/ui/module_frame.h"
#include "rates_warehouse/article_list_line.h"
#include "rates_warehouse/article_lists.h"
#include "rates_warehouse/article_record.h"

namespace {

const ResultListSetup kSetup{
    .objectName = "frmValoreTotale",
    .caption = " Inventario articoli in magazzino",
    .source = ArchiveSource::ProgramFile(kArticleArchive, TArticoloRecord),
    .line = InventoryListLine(),
    .printTitle = "Valore totale articoli in giacenza: ",
    .copies = {{.tag = nullptr, .window = "frmMagazzino", .loadRecord = &LoadIntoArchiveEditor}},
    .clientSize = {862, 590},
    .headerPicture = "lista_valore_totale",
    // The total band.
    .roomUnderList = 34,
};

}  // namespace

// Going through text and back drops the noise of binary addition: 0.1 + 0.2 is held as
// 0.30000000000000004, becomes 0.3 at 15 digits and shows as "€ 0,30". A text that can't be read
// back counts as 0.
QString InventoryTotalText(double sum) {
  const double shown = ReadNumber(ValueText(sum)).value_or(0);
  return QStringLiteral("€ ") + Trim(FormatAmountText(ValueText(RoundDecimals(shown, 4))));
}

TfrmValoreTotale::TfrmValoreTotale(QWidget* owner) : ResultListWindow(owner, kSetup) {
  ApplyFormatSettings();
  // The total band under the list: the title, then the total at the right.
  const QRect room = roomUnderList();
  QFrame* bakBottom = MakeShape(
      panContainer(), QStringLiteral("bakBottom"), room,
      QStringLiteral("background: #DCEBF8; border: 1px solid #8EA9C8; border-radius: 4px;"));
  QLabel* title =
      MakeText(bakBottom, QStringLiteral("titValoreTotale"), QStringLiteral("VALORE TOTALE:"),
               QStringLiteral("Verdana"), 14, true, room.width() - 440, 0);
  title->setFixedHeight(room.height());
  lblTotale_ = MakeText(bakBottom, QStringLiteral("lblTotale"), QStringLiteral("0,00"),
                        QStringLiteral("Verdana"), 14, true, room.width() - 290, 0);
  lblTotale_->setFixedSize(280, room.height());
  lblTotale_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The sum restarts at zero on every showing, so reopening the window doesn't add the stock twice.
// The label is set only once listArchive has returned, when the sum is complete.
void TfrmValoreTotale::FormShow() {
  ResultListWindow::FormShow();
  double sum = 0;
  // After a failure the total is that of the lines read, as the list is.
  listArchive(WithValue(sum));
  lblTotale_->setText(InventoryTotalText(sum));
  txtTrova()->setFocus(Qt::OtherFocusReason);
}

// The setup's title ends in a colon and a blank, ready for the amount to follow.
QString TfrmValoreTotale::printTitle() const {
  return ResultListWindow::printTitle() + Trim(lblTotale_->text());
}
