#include "reservations/frm_prenotazioni.h"

#include "common/ui/dialogs/help.h"

TfrmPrenotazioni::TfrmPrenotazioni()
    : EditorFrame("frmPrenotazioni", " Movira 4.0 - Prenotazione Veicoli") {
  BindHelp(&TfrmPrenotazioni::imgGuidaClick);
}

void TfrmPrenotazioni::imgGuidaClick() { ShowHelp(this, HelpTopics::Prenotazioni); }
