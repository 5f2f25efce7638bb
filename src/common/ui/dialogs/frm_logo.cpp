/*
 * Lets the user choose the firm's logo and saves it as a bitmap beside the program. Whether a
 * picture comes from a browsed file, the blank or the default logo, it passes through ShowPicture,
 * which keeps it in picture_ and puts a scaled copy in the preview. FormShow starts from the saved
 * logo, so picture_ is null until then. The disk is touched only by btnApplicaClick, which writes
 * picture_; btnAnnullaClick just closes.
 */
#include "common/ui/dialogs/frm_logo.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>

#include "common/picture.h"
#include "common/program_folder.h"
#include "common/ui/desktop.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/firm_logo.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/whole_file.h"

namespace {
const QString kLogoFile = QStringLiteral("Logo.bmp");
// The preview's size, not the saved one: ShowPicture scales a copy to it, and the constructor
// lines the controls up with its width.
constexpr QSize kLogoSize{297, 184};

QLabel* MakeHiddenPicture(QWidget* parent, const QString& objectName, const QImage& picture) {
  QLabel* label = MakeHiddenLabel(parent, objectName, QString());
  label->setPixmap(QPixmap::fromImage(picture));
  return label;
}

QImage DefaultLogo() { return DefaultFirmLogo(); }

// Two pixels each way are enough: ShowPicture keeps the proportions, so the square grows to 184 x
// 184, and the label around it is white too. The fill is needed because a new QImage starts with
// uninitialized pixels.
QImage BlankPicture() {
  QImage blank(2, 2, QImage::Format_RGB32);
  blank.fill(Qt::white);
  return blank;
}

}  // namespace

TfrmLogo::TfrmLogo(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmLogo"), QStringLiteral(" Impostazione logo")) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(this);
  FixClientSize(this, 362, 368);

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(32, 20, kLogoSize.width(), kLogoSize.height());
  imgLogo->setAlignment(Qt::AlignCenter);
  imgLogo->setStyleSheet(
      QStringLiteral("QLabel { background: white; border: 1px solid #8A96A0; }"));
  imgTemp = MakeHiddenPicture(this, QStringLiteral("imgTemp"), DefaultLogo());
  imgBianco = MakeHiddenPicture(this, QStringLiteral("imgBianco"), BlankPicture());

  imgEuro =
      new ImageButton(this, QStringLiteral("imgEuro"), PicturePath(QStringLiteral("euro")), 20, 20);
  imgEuro->move(32, 210);
  btnCancLogo = new ImageButton(this, QStringLiteral("btnCancLogo"),
                                PicturePath(QStringLiteral("cancella")), 20, 20);
  // Ends flush with the preview: 32 + 297 - 20 = 309, and 20 pixels of button reach its right edge
  // at 329.
  btnCancLogo->move(32 + kLogoSize.width() - 20, 210);

  btnSfoglia = MakeDialogButton(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."),
                                32, 252, kLogoSize.width(), 34);
  btnApplica = MakeDialogButton(this, QStringLiteral("btnApplica"),
                                QStringLiteral("Applica e chiudi"), 32, 314, 180, 34);
  btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 224,
                                314, 105, 34);

  connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
  connect(btnCancLogo, &ImageButton::clicked, this, &TfrmLogo::btnCancLogoClick);
  connect(imgEuro, &ImageButton::clicked, this, &TfrmLogo::imgEuroClick);
  connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

// Only the pixmap is scaled. A picture of 594 x 184 shows at 297 x 92, while picture_ keeps all
// its pixels for the save.
void TfrmLogo::ShowPicture(const QImage& picture) {
  picture_ = picture.isNull() ? DefaultLogo() : picture;
  imgLogo->setPixmap(QPixmap::fromImage(picture_).scaled(kLogoSize, Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
}

void TfrmLogo::FormShow() { ShowPicture(LoadFirmLogo()); }

void TfrmLogo::btnSfogliaClick() {
  // Qt separates a filter's patterns with blanks only: "*.jpg; *.jpeg" would match nothing.
  const QString path = CurrentDesktop().chooseOpenFile(
      this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."), QString(),
      QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
  // An empty path means that nothing was chosen. Without this return the null image it gives would
  // replace the current picture with the default logo.
  if (path.isEmpty()) return;
  ShowPicture(QImage(path));
}

// The blank picture is not null, so ShowPicture keeps it instead of falling back on the default.
// Applying it writes a white bitmap and does not delete the file.
void TfrmLogo::btnCancLogoClick() { ShowPicture(BlankPicture()); }

void TfrmLogo::imgEuroClick() { ShowPicture(DefaultLogo()); }

void TfrmLogo::btnApplicaClick() {
  // Written aside and renamed over the old file, so a failed save leaves the old logo whole;
  // a bitmap keeps no transparency.
  QByteArray bitmap;
  // The bitmap is encoded in memory first. The && chain stops at the first failure, so the file is
  // replaced only once the encoding has succeeded.
  QBuffer buffer(&bitmap);
  const bool saved = buffer.open(QIODevice::WriteOnly) && OnWhite(picture_).save(&buffer, "BMP") &&
                     ReplaceFileContents(ProgramFile(kLogoFile), bitmap, nullptr);
  if (!saved) {
    ShowPicture(QImage());
    ErrorBox(this,
             QStringLiteral("Attenzione: non è stato possibile salvare il logo della Ditta.\r\n\r\n"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
  }
  close();
}

void TfrmLogo::btnAnnullaClick() { close(); }
