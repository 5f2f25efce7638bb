#pragma once
// The reservation finder: searches the open year's reservations and loads the chosen one into
// the reservation editor.
#include "common/ui/result_list_window.h"

class TfrmTrovaPrenotazioni : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaPrenotazioni(QWidget* owner);
};
