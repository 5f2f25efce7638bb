#pragma once
// The open year's quotes in a grid, exported to "Preventivi.xls".
#include "common/ui/export_window.h"

class TfrmExpPreventivi : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpPreventivi(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
