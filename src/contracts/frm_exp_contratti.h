#pragma once
// The open year's contracts exported to a spreadsheet file, "Contratti_NSC.xls".
#include "common/ui/export_window.h"

class TfrmExpContratti : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpContratti(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
