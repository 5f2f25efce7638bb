#pragma once
// The data-protection notice that the customer signs with the contract: eleven values of the
// contract on screen, which the user may correct here for this print only.
#include "common/ui/windows.h"

class TfrmPrivacy : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmPrivacy(QWidget* owner);

  // Sets the named edit (prefill by the contract editor).
  void setValue(const char* edit, const QString& text);

 public slots:
  void btnStampaClick();
  void btnChiudiClick();

 protected:
  void FormShow() override;
};
