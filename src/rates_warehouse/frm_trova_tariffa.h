#pragma once
// The rate finder and picker: searches "Tariffario.pro" with up to ten criteria and copies a
// double-clicked rate into the window that opened it: the whole card into the rate editor, six
// rate texts into the contract window.
#include "common/ui/result_list_window.h"

class TfrmTrovaTariffa : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaTariffa(QWidget* owner);
};
