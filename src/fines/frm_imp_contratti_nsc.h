#pragma once
// The contract picker of the fines: a year's contract, found by up to ten criteria, fills the
// customer, rental and vehicle data of the fine on screen.
#include "common/ui/result_list_window.h"

class TfrmImpContrattiNSC : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmImpContrattiNSC(QWidget* owner);
};
