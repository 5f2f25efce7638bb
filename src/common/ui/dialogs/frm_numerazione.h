#pragma once
// The numbering start of one document kind, kept in "Movira.ini"; the caller's tag in
// lblMemory names the kind, and the caller sets the caption.
#include <QString>

#include "common/ui/windows.h"

class QLineEdit;
class QPushButton;

class TfrmNumerazione : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmNumerazione(QWidget* owner);

  QLineEdit* txtInizio;
  QWidget* effInizio;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;

 public slots:
  void txtInizioExit();
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  // The start as the editors read it when the dialog was shown: only a change from it is
  // written, so another desk's start set meanwhile stays.
  QString shown_;
};
