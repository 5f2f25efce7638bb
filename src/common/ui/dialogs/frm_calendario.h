#pragma once
// The date picker: writes the chosen date into the date field named by the caller's tag.
#include "common/ui/windows.h"

class QCalendarWidget;
class QPushButton;

class TfrmCalendario : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* owner);

  QCalendarWidget* calAppuntamenti;
  QPushButton* btnImportaData;
  QPushButton* btnAnnulla;

 public slots:
  void btnImportaDataClick();
  void btnAnnullaClick();
};
