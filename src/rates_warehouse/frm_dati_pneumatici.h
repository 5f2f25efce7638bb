#pragma once
// The extra data of an article (height, width, length, expiry), kept in four hidden labels of
// the warehouse editor until the card is saved.
#include "common/ui/windows.h"

class QLineEdit;
class QPushButton;

class TfrmDatiPneumatici : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmDatiPneumatici(QWidget* owner);

  QLineEdit* txtConsumo;
  QLineEdit* txtAderenza;
  QLineEdit* txtRumore;
  QLineEdit* txtOnde;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

 public slots:
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;
};

// Opens the dialog on the editor's four labels, modally, and frees it.
void OpenExtraData(QWidget* owner);
