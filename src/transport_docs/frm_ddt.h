#pragma once
// The transport documents of one calendar year; their sub-menu chooses the year's file and
// caption.
#include "common/ui/document_editor_frame.h"

class TfrmDDT : public DocumentEditorFrame {
  Q_OBJECT
 public:
  TfrmDDT();

 public slots:
  void cmdGuidaClick();
  void cmdTrovaClick();
  void cmdSospeseClick();
  void cmdStampaClick();
  void cmdAnteprimaClick();
  void cmdPDFClick();
  void cmdEsportaClick();
  void cmdDatiTrasportoClick();
};
