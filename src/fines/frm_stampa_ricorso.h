#pragma once
// The small dialog that writes the appeal letter of the fine on screen, as it stands, to
// "Ricorso_contro_Multa.rtf" and offers to open it.
#include "common/ui/document_dialog.h"

class TfrmStampaRicorso : public RtfExportWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaRicorso(QWidget* owner);
};

// Writes the letter from the fine editor's fields, asking first and offering to open it.
void ExportAppealRtf(QWidget* asker);
