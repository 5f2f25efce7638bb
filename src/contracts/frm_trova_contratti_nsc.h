#pragma once
// The contract finder: searches the open year's contracts with up to ten criteria and loads a
// double-clicked contract into the contract editor as its stored card.
#include "common/ui/result_list_window.h"

class TfrmTrovaContrattiNSC : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaContrattiNSC(QWidget* owner);
};
