#include "maintenance/frm_scadenzario.h"

#include <QLineEdit>

#include "fleet/frm_trova_flotta.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"

TfrmScadenzario::TfrmScadenzario()
    : EditorFrame("frmScadenzario", " Movira 4.0 - Scadenzario Manutenzioni") {
  QWidget* panel = panContainer();
  const CheckedField code = AddCheckedField(panel, QStringLiteral("txtCodFisc"),
                                            QStringLiteral("btnCodFisc"), 24, 130, 220);
  txtCodFisc_ = code.field;
  connect(code.check, &ImageButton::clicked, this, &TfrmScadenzario::btnCodFiscClick);

  // The vehicle and its owner, as the fleet picker fills them.
  int y = 166;
  for (const char* name : {"txtVeicolo", "txtMarca", "txtModello", "txtColore", "txtAlimentazione",
                           "txtTarga", "txtConducente", "txtRecapito"}) {
    auto* field = new QLineEdit(panel);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(24, y, 320, 26);
    y += 36;
  }
  connect(
      AddPicture(QStringLiteral("cmdImporta"), QStringLiteral("cmd_importa"), 831, 12, 48, 48),
      &ImageButton::clicked, this, &TfrmScadenzario::cmdImportaClick);
  BindHelp(&TfrmScadenzario::imgGuidaClick);
}

void TfrmScadenzario::imgGuidaClick() { ShowHelp(this, HelpTopics::Scadenzario); }

void TfrmScadenzario::btnCodFiscClick() { OpenTaxCodeCheck(this, txtCodFisc_->text()); }

// The tag is written in lower case, as the fleet picker expects it.
void TfrmScadenzario::cmdImportaClick() {
  ShowWithCallerTag<TfrmTrovaFlotta>(this, QStringLiteral("scadenzario"));
}
