#include "quotes/frm_preventivi.h"

#include "shell/help.h"

TfrmPreventivi::TfrmPreventivi()
    : EditorFrame("frmPreventivi", " Movira 4.0 - Archivio Preventivi") {
  AddYearFileLabel();
  BindHelp(&TfrmPreventivi::cmdGuidaClick);
}

void TfrmPreventivi::cmdGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }
