#pragma once
// The stock dialog of the warehouse editor: adds a quantity to the stock or subtracts one, and
// writes the new stock into the editor's field.
#include "common/ui/windows.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmGiacenza : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmGiacenza(QWidget* owner);

  QLabel* lblAggiunta;
  QLineEdit* txtGiacenza;
  QLineEdit* txtAggiunta;
  QLineEdit* txtTotale;
  QPushButton* btnTotale;
  QPushButton* btnAggiorna;
  QPushButton* btnChiudi;

 public slots:
  void btnTotaleClick();
  void btnAggiornaClick();
  void btnChiudiClick();
};

inline const QString kAddQuantity = QStringLiteral("Quantità da aggiungere:");
inline const QString kSubtractQuantity = QStringLiteral("Quantità da sottrarre:");

// Opens the dialog on `stock` in the add or subtract mode, modally, and frees it.
void OpenStockDialog(QWidget* owner, bool add, const QString& stock);
