#include "transport_docs/frm_ddt.h"

#include "shell/help.h"

TfrmDDT::TfrmDDT() : EditorFrame("frmDDT", " Movira 4.0 - Archivio Documenti di Trasporto") {
  AddYearFileLabel();
  BindHelp(&TfrmDDT::cmdGuidaClick);
}

void TfrmDDT::cmdGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }
