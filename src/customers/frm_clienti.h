#pragma once
// The customer registry's editor: one customer card at a time, stored in "Clienti.pro".
#include "common/ui/archive_editor_frame.h"

class QLabel;

class TfrmClienti : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  TfrmClienti();

 public slots:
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
};
