#pragma once
// The quotes of the open year still pending, in archive order; a double-clicked one is loaded
// into the quote editor.
#include "common/ui/result_list_window.h"

class TfrmSospesi : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmSospesi(QWidget* owner);
};
