#pragma once
// The transport document on screen printed on paper.
#include "common/ui/document_output_window.h"

class TfrmStampaDDT : public DocumentOutputWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaDDT(QWidget* owner);
};
