#pragma once
// The small dialog that writes the long-form contract on screen, as it stands, to
// "Contratto_NSC.rtf" and offers to open it.
#include "common/ui/windows.h"

class TfrmStampaContrattoNSC : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaContrattoNSC(QWidget* owner);

 public slots:
  void btnStampaClick();
  void btnAnnullaClick();
};

// Writes the contract from the contract editor's fields, asking first and offering to open it.
void ExportContractRtf();
