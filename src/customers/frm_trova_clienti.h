#pragma once
// The customer finder and picker: searches "Clienti.pro" with up to ten criteria and copies a
// double-clicked customer into the window that opened it, as the caller's tag says.
#include "common/ui/result_list_window.h"

class TfrmTrovaClienti : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaClienti(QWidget* owner);
};
