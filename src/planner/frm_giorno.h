#pragma once
// The one-day booking dialog: the day's booking text is typed, cleared or copied, and
// "Applica e chiudi" books or frees that day on the board.
#include "common/ui/windows.h"

class QLineEdit;
class QPushButton;

class TfrmGiorno : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmGiorno(QWidget* owner);

  QLabel* infGiorno() const { return infGiorno_; }
  QLabel* infCamera() const { return infCamera_; }
  QLineEdit* txtPrenotazione() const { return txtPrenotazione_; }

 public slots:
  void txtPrenotazioneChange();
  void cmdCancellaClick();
  void cmdClipboardClick();
  void btnChiudiClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  QLabel* infGiorno_;
  QLabel* infCamera_;
  QLineEdit* txtPrenotazione_;
  QLabel* icnLibera_;
  QLabel* icoLibera_;
  QLabel* icnOccupata_;
  QLabel* icoOccupata_;
};

// The copy command of the booking dialogs: warns on a blank text, otherwise puts the text as
// it stands on the clipboard and says so; nothing at all without a clipboard.
void CopyBookingText(QLineEdit* field);
// A dialog command picture: copy (two sheets) or eraser.
QLabel* MakeBookingIcon(QWidget* parent, const QString& name, bool copy, int x, int y);
