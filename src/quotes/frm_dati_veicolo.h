#pragma once
// The vehicle a quote names: six texts that the quote editor keeps in hidden labels and
// stores with the quote. "Applica e chiudi" writes them back into the editor.
#include "common/ui/dialogs/label_fields_dialog.h"

class TfrmDatiVeicolo : public LabelFieldsDialog {
  Q_OBJECT
 public:
  explicit TfrmDatiVeicolo(QWidget* owner);
};
