#pragma once
// The warehouse finder: up to ten criteria, the matching articles as fixed-width lines, and the
// chosen one loaded into the warehouse editor.
#include "common/ui/result_list_window.h"

class TfrmTrovaMagazzino : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaMagazzino(QWidget* owner);
};
