#pragma once
// The quotes of one calendar year; the quote sub-menu chooses the year's file and caption.
#include "common/ui/document_editor_frame.h"

class TfrmPreventivi : public DocumentEditorFrame {
  Q_OBJECT
 public:
  TfrmPreventivi();

 public slots:
  void cmdGuidaClick();
  void cmdTrovaClick();
  void cmdSospeseClick();
  void cmdStampaClick();
  void cmdAnteprimaClick();
  void cmdPDFClick();
  void cmdEsportaClick();
  void cmdDatiComputerClick();
};
