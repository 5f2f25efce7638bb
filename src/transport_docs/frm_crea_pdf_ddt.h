#pragma once
// The transport document on screen saved as a PDF file.
#include "common/ui/document_output_window.h"

class TfrmCrea_PDF_DDT : public DocumentOutputWindow {
  Q_OBJECT
 public:
  explicit TfrmCrea_PDF_DDT(QWidget* owner);
};
