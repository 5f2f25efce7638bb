#include "fleet/frm_flotta.h"

#include "shell/help.h"

TfrmFlotta::TfrmFlotta() : EditorFrame("frmFlotta", " Movira 4.0 - Parco Automezzi") {
  BindHelp(&TfrmFlotta::cmdGuidaClick);
}

void TfrmFlotta::cmdGuidaClick() { ShowHelp(this, HelpTopics::Flotta); }
