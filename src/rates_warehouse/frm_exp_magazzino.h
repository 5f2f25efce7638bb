#pragma once
// The warehouse archive's export to a spreadsheet file, "Magazzino.xls".
#include "common/ui/export_window.h"

class TfrmExpMagazzino : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpMagazzino(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
