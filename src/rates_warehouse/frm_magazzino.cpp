#include "rates_warehouse/frm_magazzino.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"

TfrmMagazzino::TfrmMagazzino()
    : EditorFrame("frmMagazzino", " Movira 4.0 - Magazzino Prodotti e Servizi") {
  connect(AddAttachmentCommand(panContainer(), 831, 12), &ImageButton::clicked, this,
          &TfrmMagazzino::cmdFileClick);
  BindHelp(&TfrmMagazzino::cmdGuidaClick);
}

void TfrmMagazzino::cmdGuidaClick() { ShowHelp(this, HelpTopics::Magazzino); }

void TfrmMagazzino::cmdFileClick() { OpenAttachments(this, QStringLiteral("magazzino")); }
