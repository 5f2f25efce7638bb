#pragma once
// The vehicle a quote names: six texts that the quote editor keeps in hidden labels and
// stores with the quote. "Applica e chiudi" writes them back into the editor.
#include "common/ui/windows.h"

class TfrmDatiVeicolo : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmDatiVeicolo(QWidget* owner);

  // Fills the six fields from the editor's labels, trimmed.
  void fillFrom(QWidget* editor);

 public slots:
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;
};
