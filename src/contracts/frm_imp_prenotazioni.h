#pragma once
// The reservation import of the contract editor: a year's reservation, found by up to ten
// criteria, fills the period, the branches, the vehicle and the customer of the contract on
// screen. The contract's number, year and days stay as they are.
#include "common/ui/result_list_window.h"

class TfrmImpPrenotazioni : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmImpPrenotazioni(QWidget* owner);
};
