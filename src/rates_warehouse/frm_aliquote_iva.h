#pragma once
// The warehouse's three VAT rates: shown from "Tessalia.ini", written back by "Applica e
// chiudi". The rates-and-warehouse sub-menu opens it with OpenVatRates.
#include "common/ui/windows.h"

class QLineEdit;
class QPushButton;

class TfrmAliquoteIva : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmAliquoteIva(QWidget* owner);

  QLineEdit* txtIva01;
  QLineEdit* txtIva02;
  QLineEdit* txtIva03;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

 public slots:
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;
};

// Creates the dialog owned by `owner`, runs it modally and frees it.
void OpenVatRates(QWidget* owner);
