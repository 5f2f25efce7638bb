#pragma once
// The quote on screen saved as "Preventivo.pdf".
#include "common/ui/document_output_window.h"

class TfrmCrea_PDF_Prev : public DocumentOutputWindow {
  Q_OBJECT
 public:
  explicit TfrmCrea_PDF_Prev(QWidget* owner);
};
