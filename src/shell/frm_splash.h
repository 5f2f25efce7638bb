#pragma once
#include "common/ui/windows.h"

class QPushButton;
class ImageButton;
class LinkLabel;

// The credits window, opened from the main menu.
class TfrmSplash : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* owner);

  QPushButton* btnChiudi;
  ImageButton* imgWeb;
  LinkLabel* lnkWeb;

 public slots:
  void btnChiudiClick();
  void lnkWebClick();
};
