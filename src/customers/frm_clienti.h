#pragma once
// The customer registry's editor: one customer card at a time, stored in "Clienti.pro".
#include <memory>

#include "common/ui/module_frame.h"

class QLabel;
class RecordEditor;

class TfrmClienti : public EditorFrame {
  Q_OBJECT
 public:
  TfrmClienti();
  ~TfrmClienti() override;

  // The card's commands and record buffer; the finder and the call-back list load a chosen
  // customer through it.
  RecordEditor& editor() { return *editor_; }

 public slots:
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdDuplicaClick();
  void cmdFileClick();
  void cmdTrovaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdPDFClick();
  void cmdRicontattaClick();
  void cmdEsportaClick();
  void cmdGuidaClick();
  void btnCodFiscClick();
  void btnCartaClick();
  void btnPartitaIvaClick();
  void btnIbanClick();
  void btnEmailClick();

 protected:
  void FormShow() override;

 private:
  QString fieldText(const char* name) const;
  std::unique_ptr<RecordEditor> editor_;
};
