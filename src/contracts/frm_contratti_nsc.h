#pragma once
// The rental contracts of one calendar year, one contract at a time: the year panel first,
// then the contract form on that year's file "<yyyy>.nsc".
#include "common/ui/archive_editor_frame.h"
#include "common/ui/archive_year_panel.h"

class TfrmContrattiNSC : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  TfrmContrattiNSC();

 public slots:
  void btnApriClick();
  void imgGuidaClick();
  void imgEsciClick();
  void cmdImportaClick();
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdWordClick();
  void cmdStampaClick();
  void cmdDaSaldareClick();
  void cmdEsportaClick();
  void cmdNumerazioneClick();
  void cmdGuidaClick();
  void cmdCalcolaClick();
  void btnLogoClick();
  void impClienteClick();
  void btnCodFiscClick();
  void impVeicoloClick();
  void impTariffaClick();
  void btnPrivacyClick();

 protected:
  void FormShow() override;

 private:
  // Empties the contract except its header fields; the amounts read "0,00".
  void ClearContractForm();
  void presetNewContract();

  ArchiveYearPanel year_;
};
