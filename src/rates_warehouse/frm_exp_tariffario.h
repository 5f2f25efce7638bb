#pragma once
// The rate archive's export to a spreadsheet file, "Tariffario.xls".
#include "common/ui/export_window.h"

class TfrmExpTariffario : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpTariffario(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
