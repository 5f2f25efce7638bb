#include "quotes/frm_preventivi.h"

#include "common/ui/dialogs/help.h"

TfrmPreventivi::TfrmPreventivi()
    : DocumentEditorFrame({
          .objectName = QStringLiteral("frmPreventivi"),
          .caption = QStringLiteral(" Movira 4.0 - Archivio Preventivi"),
          .numberingTag = QStringLiteral("preventivi"),
          .numberingCaption = QStringLiteral(" Impostazione inizio numerazione preventivi"),
          .customerTag = QStringLiteral("preventivi"),
      }) {
  BindHelp(&TfrmPreventivi::cmdGuidaClick);
}

void TfrmPreventivi::cmdGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }
