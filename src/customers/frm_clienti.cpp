#include "customers/frm_clienti.h"

#include "shell/help.h"

TfrmClienti::TfrmClienti() : EditorFrame("frmClienti", " Movira 4.0 - Anagrafica Clienti") {
  BindHelp(&TfrmClienti::cmdGuidaClick);
}

void TfrmClienti::cmdGuidaClick() { ShowHelp(this, HelpTopics::Clienti); }
