#pragma once
// Every stored fine exported to a spreadsheet file, "Multe.xls".
#include "common/ui/export_window.h"

class TfrmExpMulte : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpMulte(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
