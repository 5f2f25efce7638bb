#include "maintenance/frm_scadenzario.h"

#include "shell/help.h"

TfrmScadenzario::TfrmScadenzario()
    : EditorFrame("frmScadenzario", " Movira 4.0 - Scadenzario Manutenzioni") {
  BindHelp(&TfrmScadenzario::imgGuidaClick);
}

void TfrmScadenzario::imgGuidaClick() { ShowHelp(this, HelpTopics::Scadenzario); }
