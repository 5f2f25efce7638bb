#include "fines/frm_multe.h"

#include <QLineEdit>

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"

TfrmMulte::TfrmMulte() : EditorFrame("frmMulte", " Movira 4.0 - Gestione ricorsi contro multe") {
  QWidget* panel = panContainer();
  connect(AddAttachmentCommand(panel, 831, 12), &ImageButton::clicked, this,
          &TfrmMulte::cmdFileClick);
  const CheckedField code = AddCheckedField(panel, QStringLiteral("txtCodFisc"),
                                            QStringLiteral("btnCodFisc"), 24, 130, 220);
  txtCodFisc_ = code.field;
  connect(code.check, &ImageButton::clicked, this, &TfrmMulte::btnCodFiscClick);
  BindHelp(&TfrmMulte::cmdGuidaClick);
}

void TfrmMulte::cmdGuidaClick() { ShowHelp(this, HelpTopics::Multe); }

void TfrmMulte::cmdFileClick() { OpenAttachments(this, QStringLiteral("multe")); }

void TfrmMulte::btnCodFiscClick() { OpenTaxCodeCheck(this, txtCodFisc_->text()); }
