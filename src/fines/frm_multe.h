#pragma once
// The appeals against traffic fines, one fine at a time, stored in "Multe.pro".
#include "common/ui/archive_editor_frame.h"

class TfrmMulte : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  TfrmMulte();

 public slots:
  void cmdTrovaClick();
  void cmdImportaClick();
  void cmdFileClick();
  void cmdStampaClick();
  void cmdSospesoClick();
  void cmdEsportaClick();
  void cmdGuidaClick();
  void btnCodFiscClick();

 protected:
  void FormShow() override;

 private:
  // What a blank card holds besides empty fields: the amount's zero and today's date.
  void presetBlankCard();
};
