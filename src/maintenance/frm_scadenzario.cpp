#include "maintenance/frm_scadenzario.h"

#include <QLineEdit>

#include "shell/help.h"
#include "shell/shared_dialogs.h"

TfrmScadenzario::TfrmScadenzario()
    : EditorFrame("frmScadenzario", " Movira 4.0 - Scadenzario Manutenzioni") {
  const CheckedField code = AddCheckedField(panContainer(), QStringLiteral("txtCodFisc"),
                                            QStringLiteral("btnCodFisc"), 24, 130, 220);
  txtCodFisc_ = code.field;
  connect(code.check, &ImageButton::clicked, this, &TfrmScadenzario::btnCodFiscClick);
  BindHelp(&TfrmScadenzario::imgGuidaClick);
}

void TfrmScadenzario::imgGuidaClick() { ShowHelp(this, HelpTopics::Scadenzario); }

void TfrmScadenzario::btnCodFiscClick() { OpenTaxCodeCheck(this, txtCodFisc_->text()); }
