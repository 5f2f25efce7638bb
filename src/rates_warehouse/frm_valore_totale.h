#pragma once
// The inventory: every article that carries a stock value, and the total value of the stock.
#include "common/ui/result_list_window.h"

class QLabel;

class TfrmValoreTotale : public ResultListWindow {
  Q_OBJECT
 public:
  explicit TfrmValoreTotale(QWidget* owner);

  QLabel* lblTotale() const { return lblTotale_; }

 protected:
  void FormShow() override;
  QString printTitle() const override;

 private:
  QLabel* lblTotale_;
};

// The inventory's total as shown: the sum with 15 significant digits, rounded to 4 decimals,
// with at least two, after "€ " ("€ 12,75", "€ 1,2345").
QString InventoryTotalText(double sum);
