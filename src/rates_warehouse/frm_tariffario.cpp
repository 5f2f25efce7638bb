#include "rates_warehouse/frm_tariffario.h"

#include "shell/help.h"

TfrmTariffario::TfrmTariffario()
    : EditorFrame("frmTariffario", " Movira 4.0 - Tariffario Noleggi") {
  BindHelp(&TfrmTariffario::cmdGuidaClick);
}

void TfrmTariffario::cmdGuidaClick() { ShowHelp(this, HelpTopics::Tariffario); }
