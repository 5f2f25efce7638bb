#pragma once
// The small dialog that writes the long-form contract on screen, as it stands, to
// "Contratto_NSC.rtf" and offers to open it.
#include "common/ui/document_dialog.h"

class TfrmStampaContrattoNSC : public RtfExportWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaContrattoNSC(QWidget* owner);
};

// Writes the contract from the contract editor's fields, asking first and offering to open it.
void ExportContractRtf(QWidget* asker);
