#include "rates_warehouse/frm_magazzino.h"

#include "shell/help.h"

TfrmMagazzino::TfrmMagazzino()
    : EditorFrame("frmMagazzino", " Movira 4.0 - Magazzino Prodotti e Servizi") {
  BindHelp(&TfrmMagazzino::cmdGuidaClick);
}

void TfrmMagazzino::cmdGuidaClick() { ShowHelp(this, HelpTopics::Magazzino); }
