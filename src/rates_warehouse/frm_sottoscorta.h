#pragma once
// The articles running short: those whose stock has fallen to or below their minimum stock.
#include "common/ui/result_list_window.h"

class TfrmSottoscorta : public ResultListWindow {
  Q_OBJECT
 public:
  explicit TfrmSottoscorta(QWidget* owner);

 protected:
  void FormShow() override;
};
