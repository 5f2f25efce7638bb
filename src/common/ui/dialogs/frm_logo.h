#pragma once
// The firm's logo, "Logo.bmp" beside the program, which the document prints carry.
#include <QImage>

#include "common/ui/windows.h"

class ImageButton;
class QPushButton;

class TfrmLogo : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmLogo(QWidget* owner);

  QLabel* imgLogo;
  QLabel* imgTemp;
  QLabel* imgBianco;
  QPushButton* btnSfoglia;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;
  ImageButton* btnCancLogo;
  ImageButton* imgEuro;

  // The picture being edited, as it will be saved.
  QImage picture() const { return picture_; }

 public slots:
  void btnSfogliaClick();
  void btnCancLogoClick();
  void imgEuroClick();
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  // Puts `picture` into imgLogo; a picture that could not be read gives the default logo.
  void ShowPicture(const QImage& picture);

  QImage picture_;
};
