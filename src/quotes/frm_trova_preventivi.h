#pragma once
// The quote finder: searches the open year's quotes with up to ten criteria and loads a
// double-clicked quote into the quote editor.
#include "common/ui/result_list_window.h"

class TfrmTrovaPreventivi : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaPreventivi(QWidget* owner);
};
