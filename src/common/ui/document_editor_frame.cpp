#include "common/ui/document_editor_frame.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/ui/field_rules.h"
#include "customers/frm_trova_clienti.h"
#include "common/ui/dialogs/shared_dialogs.h"

DocumentEditorFrame::DocumentEditorFrame(const DocumentEditorSetup& setup)
    : EditorFrame(setup.objectName, setup.caption), setup_(setup) {
  AddYearFileLabel();
  QWidget* panel = panContainer();
  connect(AddPicture(QStringLiteral("cmdNumerazione"), QStringLiteral("cmd_numerazione"), 831, 12,
                     48, 48),
          &ImageButton::clicked, this, &DocumentEditorFrame::cmdNumerazioneClick);
  connect(AddPicture(QStringLiteral("btnLogo"), QStringLiteral("btn_logo"), 290, 90, 24, 24),
          &ImageButton::clicked, this, &DocumentEditorFrame::btnLogoClick);

  const struct {
    const char* field;
    const char* check;
    int x;
    int y;
    QLineEdit** into;
    void (DocumentEditorFrame::*click)();
  } codes[] = {
      {"txtIvaDitta", "btnIvaDitta", 24, 130, &txtIvaDitta_,
       &DocumentEditorFrame::btnIvaDittaClick},
      {"txtCodFiscDitta", "btnCodFiscDitta", 24, 166, &txtCodFiscDitta_,
       &DocumentEditorFrame::btnCodFiscDittaClick},
      {"txtIvaCliente", "btnIvaCliente", 350, 130, &txtIvaCliente_,
       &DocumentEditorFrame::btnIvaClienteClick},
      {"txtCodFiscCliente", "btnCodFiscCliente", 350, 166, &txtCodFiscCliente_,
       &DocumentEditorFrame::btnCodFiscClienteClick},
  };
  for (const auto& code : codes) {
    const CheckedField checked = AddCheckedField(panel, QLatin1String(code.field),
                                                 QLatin1String(code.check), code.x, code.y, 260);
    *code.into = checked.field;
    connect(checked.check, &ImageButton::clicked, this, code.click);
  }

  // The rest of the customer block, as the customer picker fills it.
  int y = 202;
  for (const char* name : {"txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente"}) {
    auto* field = new QLineEdit(panel);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(350, y, 260, 26);
    y += 36;
  }
  auto* province = new QComboBox(panel);
  province->setObjectName(QStringLiteral("txtProvCliente"));
  MakeProvinceCombo(province);
  province->setGeometry(350, y, 80, 26);
  connect(AddPicture(QStringLiteral("impCliente"), QStringLiteral("cmd_importa"), 616, 90, 24, 24),
          &ImageButton::clicked, this, &DocumentEditorFrame::impClienteClick);
}

void DocumentEditorFrame::cmdNumerazioneClick() {
  OpenNumbering(this, setup_.numberingTag, setup_.numberingCaption);
}

void DocumentEditorFrame::btnLogoClick() { OpenLogo(this); }

void DocumentEditorFrame::btnIvaDittaClick() { OpenVatCheck(this, txtIvaDitta_->text()); }

void DocumentEditorFrame::btnCodFiscDittaClick() {
  OpenTaxCodeCheck(this, txtCodFiscDitta_->text());
}

void DocumentEditorFrame::btnIvaClienteClick() { OpenVatCheck(this, txtIvaCliente_->text()); }

void DocumentEditorFrame::btnCodFiscClienteClick() {
  OpenTaxCodeCheck(this, txtCodFiscCliente_->text());
}

void DocumentEditorFrame::impClienteClick() {
  ShowWithCallerTag<TfrmTrovaClienti>(this, setup_.customerTag);
}
