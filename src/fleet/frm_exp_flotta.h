#pragma once
// The fleet archive's export to a spreadsheet file, "Flotta_Automezzi.xls".
#include "common/ui/export_window.h"

class TfrmExpFlotta : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpFlotta(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
