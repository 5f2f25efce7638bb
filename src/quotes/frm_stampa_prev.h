#pragma once
// The quote on screen printed on paper.
#include "common/ui/document_output_window.h"

class TfrmStampaPrev : public DocumentOutputWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaPrev(QWidget* owner);
};
