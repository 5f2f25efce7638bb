#pragma once
// The editors of yearly documents issued to customers (quotes, transport documents): their
// issuer and customer blocks carry VAT-number and tax-code checks, and their commands include
// the numbering start and the firm's logo.
#include "common/ui/module_frame.h"

class QLineEdit;

struct DocumentEditorSetup {
  QString objectName;
  QString caption;
  QString numberingTag;
  QString numberingCaption;
  QString customerTag;  // written into the customer picker, which fills the customer block
};

class DocumentEditorFrame : public EditorFrame {
  Q_OBJECT
 public:
  explicit DocumentEditorFrame(const DocumentEditorSetup& setup);

 public slots:
  void cmdNumerazioneClick();
  void btnLogoClick();
  void btnIvaDittaClick();
  void btnCodFiscDittaClick();
  void btnIvaClienteClick();
  void btnCodFiscClienteClick();
  void impClienteClick();

 private:
  DocumentEditorSetup setup_;
  QLineEdit* txtIvaDitta_;
  QLineEdit* txtCodFiscDitta_;
  QLineEdit* txtIvaCliente_;
  QLineEdit* txtCodFiscCliente_;
};
