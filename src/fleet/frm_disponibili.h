#pragma once
// The list of available vehicles: every vehicle whose availability box is ticked; a
// double-clicked vehicle is loaded into the fleet editor.
#include "common/ui/result_list_window.h"

class TfrmDisponibili : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmDisponibili(QWidget* owner);
};
