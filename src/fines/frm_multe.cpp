#include "fines/frm_multe.h"

#include "shell/help.h"

TfrmMulte::TfrmMulte() : EditorFrame("frmMulte", " Movira 4.0 - Gestione ricorsi contro multe") {
  BindHelp(&TfrmMulte::cmdGuidaClick);
}

void TfrmMulte::cmdGuidaClick() { ShowHelp(this, HelpTopics::Multe); }
