#pragma once
// The schedule's spreadsheet exports: the imminent deadlines of the current year, those of the
// calendar's day and month (sorted by date and time), and the whole open year in file order.
#include "common/ui/export_window.h"

class TfrmExpImminenti : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpImminenti(QWidget* owner);
 public slots:
  void cmdGuidaClick() override;
};

class TfrmExpGiornaliere : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpGiornaliere(QWidget* owner);
 public slots:
  void cmdGuidaClick() override;
};

class TfrmExpMensili : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpMensili(QWidget* owner);
 public slots:
  void cmdGuidaClick() override;
};

class TfrmExpScadenzario : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpScadenzario(QWidget* owner);
 public slots:
  void cmdGuidaClick() override;
};
