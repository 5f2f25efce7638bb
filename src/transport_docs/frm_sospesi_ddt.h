#pragma once
// The open year's transport documents whose load is not yet delivered, in archive order; a
// double-clicked one is loaded into the editor.
#include "common/ui/result_list_window.h"

class TfrmSospesiDDT : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmSospesiDDT(QWidget* owner);
};
