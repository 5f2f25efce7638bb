#include "contracts/frm_contratti_nsc.h"

#include "common/ui/dialogs/help.h"

TfrmContrattiNSC::TfrmContrattiNSC()
    : EditorFrame("frmContrattiNSC", " Movira 4.0 - Contratti di autonoleggio senza conducente",
                  "cmdGuida", QSize(994, 692)) {
  BindHelp(&TfrmContrattiNSC::cmdGuidaClick);
}

void TfrmContrattiNSC::cmdGuidaClick() { ShowHelp(this, HelpTopics::Contratti); }
