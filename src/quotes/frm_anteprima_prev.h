#pragma once
// The quote on screen shown in the preview.
#include "common/ui/document_output_window.h"

class TfrmAnteprimaPrev : public DocumentOutputWindow {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaPrev(QWidget* owner);
};
