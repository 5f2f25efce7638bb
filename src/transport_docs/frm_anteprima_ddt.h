#pragma once
// The transport document on screen previewed on screen.
#include "common/ui/document_output_window.h"

class TfrmAnteprimaDDT : public DocumentOutputWindow {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaDDT(QWidget* owner);
};
