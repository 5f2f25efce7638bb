#pragma once
// The open year's transport documents in a grid, exported to "DDT.xls".
#include "common/ui/export_window.h"

class TfrmExpDDT : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpDDT(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
