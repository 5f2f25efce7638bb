#include "rates_warehouse/frm_tariffario.h"

#include <QLineEdit>

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"

TfrmTariffario::TfrmTariffario()
    : EditorFrame("frmTariffario", " Movira 4.0 - Tariffario Noleggi") {
  QWidget* panel = panContainer();
  connect(AddAttachmentCommand(panel, 831, 12), &ImageButton::clicked, this,
          &TfrmTariffario::cmdFileClick);
  const CheckedField iban =
      AddCheckedField(panel, QStringLiteral("txtIban"), QStringLiteral("btnIban"), 24, 130, 320);
  txtIban_ = iban.field;
  connect(iban.check, &ImageButton::clicked, this, &TfrmTariffario::btnIbanClick);
  BindHelp(&TfrmTariffario::cmdGuidaClick);
}

void TfrmTariffario::cmdGuidaClick() { ShowHelp(this, HelpTopics::Tariffario); }

void TfrmTariffario::cmdFileClick() { OpenAttachments(this, QStringLiteral("tariffario")); }

void TfrmTariffario::btnIbanClick() { OpenIbanCheck(this, txtIban_->text()); }
