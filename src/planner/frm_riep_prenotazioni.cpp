/*
 * Lists the board's booked days, searches the lines and prints them. The constructor lays out the
 * window and fills the list in one pass, so the lines are a snapshot and later bookings do not
 * appear in them. Searching and printing work on those lines, while the title of the print is read
 * from the board at the moment of printing. FormClose empties the list and only the constructor
 * fills it, so each showing with content needs a new window.
 */
#include "planner/frm_riep_prenotazioni.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/field_events.h"
#include "common/ui/module_frame.h"
#include "common/ui/report_output.h"
#include "common/ui/result_list_window.h"
#include "common/ui/widgets.h"
#include "planner/booking_dialog.h"
#include "planner/frm_planning.h"

TfrmRiepPrenotazioni::TfrmRiepPrenotazioni(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmRiepPrenotazioni"),
                     QStringLiteral(" Riepilogo prenotazioni veicolo")) {
  ShapeDialog(this, 862, 560, kDialogBlue);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setGeometry(10, 10, 842, 540);
  MakePicture(panel, QStringLiteral("imgLogo"),
              PicturePath(QStringLiteral("lista_riep_prenotazioni")), 20, 8, 801, kHeaderHeight);
  auto* icoIstruzioni01 = new QLabel(
      QStringLiteral("Digitare una o più parole consecutive della voce cercata e premere Trova.\n"
                     "Fare clic di nuovo su Trova per passare alla voce successiva con la stessa "
                     "chiave di ricerca."),
      panel);
  icoIstruzioni01->setObjectName(QStringLiteral("icoIstruzioni01"));
  icoIstruzioni01->setGeometry(20, 64, 801, 40);
  icoIstruzioni01->setFont(DesignFont(QStringLiteral("Verdana"), 11));

  const QRect band{20, 110, 801, 40};
  MakeSearchBand(panel, band);
  txtTrova_ = new QLineEdit(panel);
  txtTrova_->setObjectName(QStringLiteral("txtTrova"));
  // The field is centred in the band: 28 high in a band of 40 leaves 6 above and below, hence 110
  // + 6 = 116. Moving the band means moving the field and the button too.
  txtTrova_->setGeometry(band.x() + kSearchFieldLeft, 116, 600, 28);
  txtTrova_->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  QPushButton* btnTrova = MakePlannerButton(panel, QStringLiteral("btnTrova"),
                                            QStringLiteral("Trova"), {690, 116, 123, 28});

  const QRect list{20, 160, 801, 297};
  MakeListFrame(panel, list);
  lstRecords_ = new QListWidget(panel);
  lstRecords_->setObjectName(QStringLiteral("lstRecords"));
  lstRecords_->setGeometry(list);
  lstRecords_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A fixed-pitch font keeps the date column and the texts of the lines aligned.
  lstRecords_->setFont(DesignFont(QStringLiteral("Courier New"), 12));
  lstRecords_->setStyleSheet(QStringLiteral("QListWidget { color: black; }"));

  QPushButton* btnChiudi = MakePlannerButton(panel, QStringLiteral("btnChiudi"),
                                             QStringLiteral("Chiudi"), {20, 480, 160, 30});
  QPushButton* btnStampa = MakePlannerButton(panel, QStringLiteral("btnStampa"),
                                             QStringLiteral("Stampa"), {661, 480, 160, 30});
  EnterMovesTo(txtTrova_, btnTrova);
  connect(btnTrova, &QPushButton::clicked, this, &TfrmRiepPrenotazioni::btnTrovaClick);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepPrenotazioni::btnStampaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmRiepPrenotazioni::btnChiudiClick);

  // The list is the board's booked days as they stand now, saved or not.
  if (const TfrmPlanning* board = TfrmPlanning::Board()) {
    // Painting is held back while the lines go in, so a full year does not redraw the list once
    // per booking. It must be switched on again afterwards, or the list would stay frozen.
    lstRecords_->setUpdatesEnabled(false);
    // Walking the slots upwards gives calendar order without sorting.
    for (int slot = 1; slot <= kDaySlots; ++slot) {
      const QString text = Trim(board->dayText(slot));
      if (!text.isEmpty()) lstRecords_->addItem(SummaryLine(slot, text));
    }
    lstRecords_->setUpdatesEnabled(true);
  }
  txtTrova_->setFocus();
}

void TfrmRiepPrenotazioni::btnTrovaClick() {
  // The text of the previous search goes along, which lets a second press with the same words move
  // on to the next match.
  FindInList(lstRecords_, txtTrova_->text(), RememberedFindText(this));
}

void TfrmRiepPrenotazioni::btnStampaClick() {
  const TfrmPlanning* board = TfrmPlanning::Board();
  // Without a board there is no vehicle or year for the title, so nothing is printed.
  if (!board) return;
  PrintList(lstRecords_, QStringLiteral("Riepilogo prenotazioni veicolo ") +
                             board->boardText("txtMarca") + QLatin1Char(' ') +
                             board->boardText("txtModello") + QStringLiteral(" anno ") +
                             board->boardText("txtAnno"));
}

void TfrmRiepPrenotazioni::btnChiudiClick() { close(); }

void TfrmRiepPrenotazioni::FormClose() { lstRecords_->clear(); }
