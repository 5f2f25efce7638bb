/*
 * Shows the logo picture, a web link and a close button in a fixed-size window without title bar
 * buttons. The link text and the icon beside it share one handler, lnkWebClick, which opens the
 * same address that the label displays.
 */
#include "shell/frm_splash.h"

#include <QPushButton>

#include "common/ui/dialogs/open_url.h"
#include "common/ui/widgets.h"

TfrmSplash::TfrmSplash(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmSplash"),
                     QStringLiteral(" Movira 4.0 - Quarzolo Software")) {
  RemoveTitleBarButtons(this);
  FixClientSize(this, 661, 467);

  MakePicture(this, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/splash_logo.png"), 18, 14,
              625, 380);
  imgWeb = new ImageButton(this, QStringLiteral("imgWeb"),
                           QStringLiteral(":/pictures/link_web.png"), 24, 24);
  imgWeb->move(18, 420);
  lnkWeb =
      new LinkLabel(this, QStringLiteral("lnkWeb"), kMakerWebAddress, QStringLiteral("Tahoma"), 14);
  lnkWeb->setGeometry(50, 418, 360, 28);

  btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
  btnChiudi->setGeometry(523, 412, 120, 36);

  connect(btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
  BindLink(lnkWeb, imgWeb, this, [this] { lnkWebClick(); });
}

void TfrmSplash::btnChiudiClick() { close(); }

void TfrmSplash::lnkWebClick() {
  // The colour goes back to normal before the address is opened, so the link does not keep another
  // colour afterwards.
  lnkWeb->setLinkColor(LinkLabel::kNormal);
  TMisc::Open(kMakerWebAddress);
}
