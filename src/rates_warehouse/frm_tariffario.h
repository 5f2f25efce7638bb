#pragma once
// The rate archive's editor: one rate card at a time, stored in "Tariffario.pro"; reached from
// the rates-and-warehouse sub-menu, and back to the main menu when closed.
#include "common/ui/archive_editor_frame.h"

class TfrmTariffario : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  TfrmTariffario();

 public slots:
  void cmdFileClick();
  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdListinoClick();
  void cmdGuidaClick();
  void btnIbanClick();

 protected:
  void FormShow() override;

 private:
  QString fieldText(const char* name) const;
};
