#pragma once
// The warehouse's three VAT rates: shown from "Tessalia.ini", written back by "Applica e
// chiudi". The rates-and-warehouse sub-menu opens it with OpenVatRates.
#include <QStringList>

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

 private:
  // The rates as shown when the dialog opened: only those changed since are written.
  QStringList shown_;
};

// Creates the dialog owned by `owner`, runs it modally and frees it.
void OpenVatRates(QWidget* owner);
