#pragma once
// The fleet registry's editor: one vehicle card at a time, stored in "Flotta_Automezzi.pro".
#include <memory>

#include "common/ui/module_frame.h"

class RecordEditor;

class TfrmFlotta : public EditorFrame {
  Q_OBJECT
 public:
  TfrmFlotta();
  ~TfrmFlotta() override;

  // The card's commands and record buffer; the vehicle finder and the list of available
  // vehicles load a chosen vehicle through it.
  RecordEditor& editor() { return *editor_; }

 public slots:
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdDuplicaClick();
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

 private:
  std::unique_ptr<RecordEditor> editor_;
};
