#pragma once
// The open year's reservations picked up on one day, in one month or in the whole year, in
// pick-up order, with their export to the reservations' spreadsheet file.
#include "common/ui/export_window.h"

class TfrmRiepGiornalieroPren : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmRiepGiornalieroPren(QWidget* owner);
 public slots:
  void cmdGuidaClick() override;
};

class TfrmRiepMensilePren : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmRiepMensilePren(QWidget* owner);
 public slots:
  void cmdGuidaClick() override;
};

class TfrmRiepAnnualePren : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmRiepAnnualePren(QWidget* owner);
 public slots:
  void cmdGuidaClick() override;
};
