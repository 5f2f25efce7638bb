#include "planner/frm_stampa_planning.h"

#include <QFrame>
#include <QPushButton>

#include "common/ui/design_font.h"
#include "common/ui/document_output.h"
#include "planner/booking_dialog.h"
#include "planner/frm_planning.h"

namespace {

// An "X" in every booked day, a blank in the others.
std::vector<DocumentFill> PlannerFills() {
  std::vector<DocumentFill> fills = {
      {"txtTitolo", {Fixed("PLANNER PRENOTAZIONI ANNO "), Named("txtAnno")}},
      {"txtVeicolo", {Named("txtVeicolo")}},
      {"txtModello", {Named("txtMarca"), Fixed(" "), Named("txtModello")}},
      {"txtTarga", {Named("txtTarga")}},
  };
  for (int slot = 1; slot <= kDaySlots; ++slot)
    fills.push_back({.box = DayCellName("txt", slot), .computed = [slot](const QWidget* board) {
                       const auto* planning = qobject_cast<const TfrmPlanning*>(board);
                       return planning && planning->dayBooked(slot) ? QStringLiteral("X")
                                                                    : QStringLiteral(" ");
                     }});
  fills.push_back(PrintedAtFill());
  return fills;
}

}  // namespace

const DocumentOutput kPlannerYearSheet{
    .templateFile = "planning_annuale",
    .window = "frmPlanning",
    .fills = PlannerFills(),
    .orientation = PageOrientation::Landscape,
    .focusedExitRule = false,
};

PlannerPrintWindow::PlannerPrintWindow(QWidget* owner, const QString& objectName,
                                       const QString& caption, const QString& action, bool preview)
    : OnDemandWindow(owner, objectName, caption), preview_(preview) {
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

  QPushButton* btnAnnulla = MakePlannerButton(this, QStringLiteral("btnAnnulla"),
                                              QStringLiteral("Annulla"), {18, 243, 137, 28});
  QPushButton* btnStampa =
      MakePlannerButton(this, QStringLiteral("btnStampa"), action, {208, 243, 137, 28});
  setTabOrder(btnAnnulla, btnStampa);
  connect(btnAnnulla, &QPushButton::clicked, this, &PlannerPrintWindow::btnAnnullaClick);
  connect(btnStampa, &QPushButton::clicked, this, &PlannerPrintWindow::btnStampaClick);
}

void PlannerPrintWindow::btnStampaClick() {
  // A failure is shown by the output step, and the window stays for another try.
  if (OutputDocument(kPlannerYearSheet, preview_ ? OutputEnding::Preview : OutputEnding::Print))
    close();
}

void PlannerPrintWindow::btnAnnullaClick() { close(); }

TfrmStampaPlanning::TfrmStampaPlanning(QWidget* owner)
    : PlannerPrintWindow(owner, QStringLiteral("frmStampaPlanning"),
                         QStringLiteral(" Stampa scheda corrente"), QStringLiteral("Stampa"),
                         false) {}

TfrmAnteprimaPlanning::TfrmAnteprimaPlanning(QWidget* owner)
    : PlannerPrintWindow(owner, QStringLiteral("frmAnteprimaPlanning"),
                         QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"),
                         true) {}
