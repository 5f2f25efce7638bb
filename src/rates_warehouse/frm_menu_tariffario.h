#pragma once
// The rates-and-warehouse sub-menu: leads to the rate editor or the warehouse editor.
#include "common/ui/module_frame.h"

class TfrmMenuTariffario : public SubMenuFrame {
  Q_OBJECT
 public:
  TfrmMenuTariffario();

 public slots:
  void btnTariffarioClick();
  void btnMagazzinoClick();
  void imgGuidaClick() override;
  void lnkWebClick();

 private:
  LinkLabel* lnkWeb_;
};
