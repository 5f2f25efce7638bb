#pragma once
// The transport block of a document: seven texts that the editor keeps in hidden labels and
// stores with the document. "Applica e chiudi" writes them back into the editor.
#include "common/ui/windows.h"

class TfrmDatiTrasporto : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmDatiTrasporto(QWidget* owner);

  // Fills the seven fields from the editor's labels, trimmed.
  void fillFrom(QWidget* editor);

 public slots:
  void btnApplicaClick();
  void btnAnnullaClick();
  void impOraPartenzaClick();
  void impOraConsegnaClick();

 protected:
  void FormShow() override;
};
