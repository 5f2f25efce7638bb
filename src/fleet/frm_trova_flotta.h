#pragma once
// The vehicle finder and picker: searches "Flotta_Automezzi.pro" with up to ten criteria and
// copies a double-clicked vehicle into the window that opened it, as the caller's tag says.
#include "common/ui/result_list_window.h"

class TfrmTrovaFlotta : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaFlotta(QWidget* owner);
};
