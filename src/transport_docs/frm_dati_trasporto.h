#pragma once
// The transport block of a document: seven texts that the editor keeps in hidden labels and
// stores with the document; two clock buttons stamp the start and the delivery.
#include "common/ui/dialogs/label_fields_dialog.h"

class TfrmDatiTrasporto : public LabelFieldsDialog {
  Q_OBJECT
 public:
  explicit TfrmDatiTrasporto(QWidget* owner);

 public slots:
  void impOraPartenzaClick();
  void impOraConsegnaClick();
};
