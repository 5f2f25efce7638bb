#pragma once
// The transport-document finder: searches the open year's documents with up to ten criteria
// and loads a double-clicked document into the editor.
#include "common/ui/result_list_window.h"

class TfrmTrovaDDT : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaDDT(QWidget* owner);
};
