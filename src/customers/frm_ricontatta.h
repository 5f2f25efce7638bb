#pragma once
// The call-back list: every customer flagged "Da ricontattare", with the pending issues; a
// double-clicked customer is loaded into the customer editor.
#include "common/ui/result_list_window.h"

class TfrmRicontatta : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmRicontatta(QWidget* owner);
};
