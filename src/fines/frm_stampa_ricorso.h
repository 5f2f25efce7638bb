#pragma once
// The small dialog that writes the appeal letter of the fine on screen, as it stands, to
// "Ricorso_contro_Multa.rtf" and offers to open it.
#include "common/ui/windows.h"

class TfrmStampaRicorso : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaRicorso(QWidget* owner);

 public slots:
  void btnStampaClick();
  void btnAnnullaClick();
};

// Writes the letter from the fine editor's fields, asking first and offering to open it.
void ExportAppealRtf();
