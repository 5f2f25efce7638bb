#pragma once
// The fleet registry's editor: one vehicle card at a time, stored in "Flotta_Automezzi.pro".
#include "common/ui/archive_editor_frame.h"

class TfrmFlotta : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  TfrmFlotta();

 public slots:
  void cmdAllegaClick();
  void cmdTrovaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdPDFClick();
  void cmdDisponibiliClick();
  void cmdEsportaClick();
  void cmdGuidaClick();
  void impAutomezzoClick();
  void btnCodFiscClick();

 protected:
  void FormShow() override;
};
