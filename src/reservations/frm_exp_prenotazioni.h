#pragma once
// The open year's reservations in a grid and their export to "Prenotazioni_Veicoli.xls".
#include "common/ui/export_window.h"

class TfrmExpPrenotazioni : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpPrenotazioni(QWidget* owner);

 public slots:
  void cmdGuidaClick() override;
};
