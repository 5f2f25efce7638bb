#pragma once
// The fines whose appeal is still pending.
#include "common/ui/result_list_window.h"

class TfrmSospeso : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmSospeso(QWidget* owner);
};
