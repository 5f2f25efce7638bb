#pragma once
// The customer archive's export to a spreadsheet file, "Clienti.xls".
#include "common/ui/export_window.h"

class TfrmExpClienti : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpClienti(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
