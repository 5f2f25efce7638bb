/*
 * Puts the board's year on paper or on screen as a preview. One constant describes the sheet: its
 * template, the window it reads and the fills that pair a box with the source of its text. The two
 * windows at the end share a base class and differ in their texts, pictures and the preview flag,
 * which btnStampaClick turns into the kind of output. Day marks are worked out from the live
 * board, so unsaved bookings are printed as well.
 */
#include "planner/frm_stampa_planning.h"

#include <QFrame>
#include <QPushButton>

#include "common/ui/document_dialog.h"
#include "common/ui/document_output.h"
#include "planner/booking_dialog.h"
#include "planner/frm_planning.h"

namespace {

// An "X" in every booked day, a blank in the others.
std::vector<DocumentFill> PlannerFills() {
  // The named sources are object names set in the board's constructor and must follow any rename
  // there. With 2024 in txtAnno the title reads "PLANNER PRENOTAZIONI ANNO 2024".
  std::vector<DocumentFill> fills = {
      {"txtTitolo", {Fixed("PLANNER PRENOTAZIONI ANNO "), Named("txtAnno")}},
      {"txtVeicolo", {Named("txtVeicolo")}},
      {"txtModello", {Named("txtMarca"), Fixed(" "), Named("txtModello")}},
      {"txtTarga", {Named("txtTarga")}},
  };
  // Adds one box per slot, named by the same scheme as the board's cells but with the prefix
  // "txt". The slot is captured by value because the function runs long after this loop has ended.
  for (int slot = 1; slot <= kDaySlots; ++slot)
    fills.push_back({.box = DayCellName("txt", slot), .computed = [slot](const QWidget* board) {
                       // The function receives a plain widget. If it is null or not the planner
                       // board, the cast gives null and the day prints as a blank.
                       const auto* planning = qobject_cast<const TfrmPlanning*>(board);
                       return planning && planning->dayBooked(slot) ? QStringLiteral("X")
                                                                    : QStringLiteral(" ");
                     }});
  fills.push_back(PrintedAtFill());
  return fills;
}

}  // namespace

// Built once while the program starts, before any board exists. That is why the fills hold names
// and functions and not finished texts. The window name must equal the object name the board gives
// itself.
const DocumentOutput kPlannerYearSheet{
    .templateFile = "planning_annuale",
    .window = "frmPlanning",
    .fills = PlannerFills(),
    .orientation = PageOrientation::Landscape,
    .focusedExitRule = false,
};

// Common body of both windows. The action text labels the second button, "Stampa" or "Mostra
// anteprima", while its object name remains btnStampa in both.
PlannerPrintWindow::PlannerPrintWindow(QWidget* owner, const QString& objectName,
                                       const QString& caption, const QString& action,
                                       const ExplainedStep& step, bool preview)
    : OnDemandWindow(owner, objectName, caption), preview_(preview) {
  ShapeDialog(this, 364, 287, kDialogBlue);
  // Made before the step's texts and pictures, so that they lie above this white ground.
  auto* shpSfondo = new QFrame(this);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setGeometry(18, 18, 326, 215);
  shpSfondo->setStyleSheet(QStringLiteral("background: white; border: 1px solid white;"));
  MakeExplainedStep(this, step);

  QPushButton* btnAnnulla = MakePlannerButton(this, QStringLiteral("btnAnnulla"),
                                              QStringLiteral("Annulla"), {18, 243, 137, 28});
  QPushButton* btnStampa =
      MakePlannerButton(this, QStringLiteral("btnStampa"), action, {208, 243, 137, 28});
  setTabOrder(btnAnnulla, btnStampa);
  connect(btnAnnulla, &QPushButton::clicked, this, &PlannerPrintWindow::btnAnnullaClick);
  connect(btnStampa, &QPushButton::clicked, this, &PlannerPrintWindow::btnStampaClick);
}

// Both windows send out the same sheet, so a change to its fills shows in preview and print alike;
// preview_ selects just the ending.
void PlannerPrintWindow::btnStampaClick() {
  // A failure is shown by the output step, and the window stays for another try.
  if (OutputDocument(kPlannerYearSheet, preview_ ? OutputEnding::Preview : OutputEnding::Print,
                     {.asker = this}))
    close();
}

void PlannerPrintWindow::btnAnnullaClick() { close(); }

// The named initialisers must keep the order in which ExplainedStep declares its fields, or the
// code does not compile. The closing false selects printing; the preview window below passes true
// and adds one large picture, which is left empty here.
TfrmStampaPlanning::TfrmStampaPlanning(QWidget* owner)
    : PlannerPrintWindow(
          owner, QStringLiteral("frmStampaPlanning"), QStringLiteral(" Stampa scheda corrente"),
          QStringLiteral("Stampa"),
          {.heading = QStringLiteral("Stampa scheda"),
           .sentence = QStringLiteral("L'operazione stampa su carta la scheda corrente con i dati "
                                      "inseriti dall'utente."),
           .instruction = QStringLiteral("Premere Stampa per avviare la stampa oppure Annulla per "
                                         "annullare l'operazione."),
           .picture = {},
           .words = {QStringLiteral("icoInf01"), {28, 28, 240, 83}},
           .rule = {26, 120, 311, 4},
           .instructionText = {QStringLiteral("icoInf02"), {122, 140, 206, 71}},
           .wordsPicture = {QStringLiteral("imgLogo01"),
                            {280, 31, 51, 81},
                            QStringLiteral("stampa_lettore")},
           .instructionPicture = {QStringLiteral("imgSezione04"),
                                  {30, 140, 82, 72},
                                  QStringLiteral("stampa_stampante")}},
          false) {}

// One picture tells it all: the reader, the rule, the printer under its magnifier.
TfrmAnteprimaPlanning::TfrmAnteprimaPlanning(QWidget* owner)
    : PlannerPrintWindow(
          owner, QStringLiteral("frmAnteprimaPlanning"), QStringLiteral(" Anteprima di stampa"),
          QStringLiteral("Mostra anteprima"),
          {.heading = QStringLiteral("Anteprima di stampa"),
           .sentence = QStringLiteral("L'operazione mostra in anteprima i dati che compariranno "
                                      "in stampa."),
           .instruction = QStringLiteral("Fare clic su Mostra anteprima per vedere il documento a "
                                         "video prima di stamparlo su carta."),
           .picture = {QStringLiteral("imgLogo02"), {23, 30, 315, 191}},
           .words = {QString(), {5, 0, 245, 83}},
           .rule = {3, 90, 311, 4},
           .instructionText = {QStringLiteral("lblIstruzioni"), {99, 108, 212, 80}},
           .wordsPicture = {QStringLiteral("imgLettore"),
                            {257, 1, 51, 81},
                            QStringLiteral("stampa_lettore")},
           .instructionPicture = {QStringLiteral("imgStampante"),
                                  {7, 110, 82, 72},
                                  QStringLiteral("stampa_anteprima")}},
          true) {}
