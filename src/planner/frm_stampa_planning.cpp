#include "planner/frm_stampa_planning.h"

#include <QFrame>
#include <QPushButton>

#include "common/clock.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/report_output.h"
#include "planner/booking_dialog.h"
#include "planner/frm_planning.h"

namespace {
void SetMemo(Report& report, const QString& name, const QString& text) {
  if (ReportObject* memo = report.findObject(name)) memo->setText(text);
}
}  // namespace

void FillPlannerReport(Report& report) {
  const TfrmPlanning* board = TfrmPlanning::Board();
  if (!board) return;
  report.page.orientation = PageOrientation::Landscape;
  SetMemo(report, QStringLiteral("txtTitolo"),
          QStringLiteral("PLANNER PRENOTAZIONI ANNO ") + board->boardText("txtAnno"));
  SetMemo(report, QStringLiteral("txtVeicolo"), board->boardText("txtVeicolo"));
  SetMemo(report, QStringLiteral("txtModello"),
          board->boardText("txtMarca") + QLatin1Char(' ') + board->boardText("txtModello"));
  SetMemo(report, QStringLiteral("txtTarga"), board->boardText("txtTarga"));
  for (int slot = 1; slot <= kDaySlots; ++slot)
    SetMemo(report, DayCellName("txt", slot),
            board->dayBooked(slot) ? QStringLiteral("X") : QStringLiteral(" "));
  SetMemo(report, QStringLiteral("txtCalce"), PrintTimestampText(Now()));
}

PlannerPrintWindow::PlannerPrintWindow(QWidget* owner, const QString& objectName,
                                       const QString& caption, const QString& action, bool preview)
    : OnDemandWindow(owner, objectName, caption),
      report_(LoadReport(QStringLiteral("planning_annuale"))),
      preview_(preview) {
  ShapeDialog(this, 364, 287, SteelBlueGround());
  auto* shpSfondo = new QFrame(this);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setGeometry(18, 18, 326, 215);
  shpSfondo->setStyleSheet(QStringLiteral("background: white; border: 1px solid white;"));
  auto* words = new QLabel(
      preview ? QStringLiteral("Anteprima di stampa\n\nL'operazione mostra in anteprima i dati "
                               "che compariranno in stampa.\n\nFare clic su Mostra anteprima per "
                               "vedere il documento a video prima di stamparlo su carta.")
              : QStringLiteral("Stampa scheda\n\nL'operazione stampa su carta la scheda corrente "
                               "con i dati inseriti dall'utente.\n\nPremere Stampa per avviare la "
                               "stampa oppure Annulla per annullare l'operazione."),
      this);
  words->setObjectName(preview ? QStringLiteral("imgLogo02") : QStringLiteral("icoInf01"));
  words->setGeometry(28, 28, 306, 195);
  words->setWordWrap(true);
  words->setFont(DesignFont(QStringLiteral("Verdana"), 12));

  QPushButton* btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"),
                                             QStringLiteral("Annulla"), {18, 243, 137, 28});
  QPushButton* btnStampa =
      MakeDialogButton(this, QStringLiteral("btnStampa"), action, {208, 243, 137, 28});
  setTabOrder(btnAnnulla, btnStampa);
  connect(btnAnnulla, &QPushButton::clicked, this, &PlannerPrintWindow::btnAnnullaClick);
  connect(btnStampa, &QPushButton::clicked, this, &PlannerPrintWindow::btnStampaClick);
}

void PlannerPrintWindow::btnStampaClick() {
  FillPlannerReport(report_);
  // A failure is shown by the output step, and the window stays for another try.
  if (preview_ ? PreviewReport(report_) : PrintReport(report_)) close();
}

void PlannerPrintWindow::btnAnnullaClick() { close(); }

TfrmStampaPlanning::TfrmStampaPlanning(QWidget* owner)
    : PlannerPrintWindow(owner, QStringLiteral("frmStampaPlanning"),
                         QStringLiteral(" Stampa scheda corrente"), QStringLiteral("Stampa"), false) {}

TfrmAnteprimaPlanning::TfrmAnteprimaPlanning(QWidget* owner)
    : PlannerPrintWindow(owner, QStringLiteral("frmAnteprimaPlanning"),
                         QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"),
                         true) {}
