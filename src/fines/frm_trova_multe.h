#pragma once
// The fine finder: up to ten criteria, then the fines that hold them all.
#include "common/ui/result_list_window.h"

class TfrmTrovaMulte : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaMulte(QWidget* owner);
};
