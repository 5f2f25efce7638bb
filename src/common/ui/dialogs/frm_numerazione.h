#pragma once
// The numbering start of one document kind, kept in "Movira.ini"; the caller's tag in
// lblMemory names the kind, and the caller sets the caption.
#include "common/ui/windows.h"

class QLineEdit;
class QPushButton;

class TfrmNumerazione : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmNumerazione(QWidget* owner);

  QLineEdit* txtInizio;
  QWidget* effInizio;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

 public slots:
  void txtInizioExit();
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;
};
