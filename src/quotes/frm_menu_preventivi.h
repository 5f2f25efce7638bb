#pragma once
// The quote sub-menu: the year whose quotes the editor opens.
#include "common/ui/module_frame.h"

class TfrmMenuPreventivi : public DocumentYearMenu {
  Q_OBJECT
 public:
  TfrmMenuPreventivi();

 public slots:
  void imgGuidaClick() override;
};
