#include "planner/frm_planning.h"

#include "common/ui/dialogs/help.h"

TfrmPlanning::TfrmPlanning() : EditorFrame("frmPlanning", " Movira 4.0 - Planner prenotazioni") {
  BindHelp(&TfrmPlanning::cmdGuidaClick);
}

void TfrmPlanning::cmdGuidaClick() { ShowHelp(this, HelpTopics::Planner); }
