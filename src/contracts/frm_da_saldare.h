#pragma once
// The contracts of the open year still to be paid, in file order; a double-clicked contract is
// loaded into the contract editor.
#include "common/ui/result_list_window.h"

class TfrmDaSaldare : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmDaSaldare(QWidget* owner);
};
