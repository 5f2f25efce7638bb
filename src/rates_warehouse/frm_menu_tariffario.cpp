/*
 * Offers two destinations, each as a picture with a button below it. Choosing one stores a route
 * tag and closes the menu; the table passed to the base class pairs that tag with the name of the
 * window to go to. The VAT-rate link is different: it opens its window from here and sets no
 * route.
 */
#include "rates_warehouse/frm_menu_tariffario.h"

#include <QPushButton>

#include "common/ui/design_font.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/format_settings.h"
#include "rates_warehouse/frm_aliquote_iva.h"

namespace {
// Used both in the route table and in the click handlers, so that the two cannot drift apart.
const QString kRates = QStringLiteral("tariffario");
const QString kWarehouse = QStringLiteral("magazzino");

// A tile's button beneath its picture.
QPushButton* MakeTileButton(QWidget* panel, const QString& name, const QString& text, int x,
                            int y) {
  auto* button = new QPushButton(text, panel);
  button->setObjectName(name);
  button->setFont(DesignFont(QStringLiteral("Verdana"), 15, true));
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(x, y, 300, 40);
  return button;
}
}  // namespace

// Passes the routes to the base class, then lays out the tiles. Pictures and buttons share a
// centre line: 202 + 176 / 2 and 140 + 300 / 2 are both 290, and the warehouse pair meets at 705.
// Moving one half of a tile means moving the other.
TfrmMenuTariffario::TfrmMenuTariffario()
    : SubMenuFrame(QStringLiteral("frmMenuTariffario"),
                   QStringLiteral(" Movira 4.0 - Tariffario e Magazzino"),
                   {{kRates, QStringLiteral("frmTariffario")},
                    {kWarehouse, QStringLiteral("frmMagazzino")}}) {
  ApplyFormatSettings();
  QWidget* panel = panContainer();
  AddTitleBanner(QStringLiteral("imgTitolo"), QStringLiteral("sub_titolo_tariffario"),
                 kTitleBannerSize, 44);
  AddInstruction(QStringLiteral("lblIstruzioni"),
                 QStringLiteral("In questo ambiente è possibile gestire il tariffario dei noleggi "
                                "e il magazzino dei prodotti e servizi."));

  ImageButton* rates = AddPicture(QStringLiteral("icoTariffario01"),
                                  QStringLiteral("sub_tariffario"), 202, 250, 176, 160);
  QPushButton* ratesButton = MakeTileButton(panel, QStringLiteral("btnTariffario"),
                                            QStringLiteral("TARIFFARIO NOLEGGI"), 140, 430);
  ImageButton* warehouse = AddPicture(QStringLiteral("icoMagazzino"),
                                      QStringLiteral("sub_magazzino"), 617, 250, 176, 160);
  QPushButton* warehouseButton =
      MakeTileButton(panel, QStringLiteral("btnMagazzino"),
                     QStringLiteral("MAGAZZINO PRODOTTI E SERVIZI"), 555, 430);
  // Picture and button of a tile lead to the same slot, so either one chooses the destination.
  connect(rates, &ImageButton::clicked, this, &TfrmMenuTariffario::btnTariffarioClick);
  connect(ratesButton, &QPushButton::clicked, this, &TfrmMenuTariffario::btnTariffarioClick);
  connect(warehouse, &ImageButton::clicked, this, &TfrmMenuTariffario::btnMagazzinoClick);
  connect(warehouseButton, &QPushButton::clicked, this, &TfrmMenuTariffario::btnMagazzinoClick);

  // The VAT-rate link stands above the warehouse tile, whose articles use the rates.
  const Link link = AddLink(QStringLiteral("Impostazione aliquote IVA"), 14, 555, 190);
  // Kept for lnkWebClick, which resets the link's colour.
  lnkWeb_ = link.text;
  BindLink(link.text, link.icon, this, &TfrmMenuTariffario::lnkWebClick);
}

void TfrmMenuTariffario::btnTariffarioClick() {
  // Set before close(), which handles the closing at once; a tag set afterwards would come too
  // late for whatever reads it then.
  setRouteTag(kRates);
  close();
}

void TfrmMenuTariffario::btnMagazzinoClick() {
  setRouteTag(kWarehouse);
  close();
}

void TfrmMenuTariffario::imgGuidaClick() { ShowHelp(this, HelpTopics::TariffarioMagazzino); }

void TfrmMenuTariffario::lnkWebClick() {
  // Whatever colour the link has at the click, it is back to normal before the rates window opens.
  lnkWeb_->setLinkColor(LinkLabel::kNormal);
  OpenVatRates(this);
}
