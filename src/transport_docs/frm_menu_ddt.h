#pragma once
// The transport-document sub-menu: the year whose documents the editor opens.
#include "common/ui/module_frame.h"

class TfrmMenuDDT : public DocumentYearMenu {
  Q_OBJECT
 public:
  TfrmMenuDDT();

 public slots:
  void imgGuidaClick() override;
};
