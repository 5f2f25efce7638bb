/*
 * Builds the main menu and leads from it to the module windows. A table ties each tile's names and
 * pictures to its click handler, and the constructor turns the table into two rows of clickable
 * pictures. The module handlers all go through openModule, which shows a window by name and hides
 * the menu. Leaving by the exit picture or by closing the menu ends the whole application.
 */
#include "shell/frm_avvio.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/widgets.h"
#include "shell/frm_splash.h"

namespace {

// One row describes both pictures of a tile. The handler is a pointer to a member without
// arguments, so one loop can connect them all.
struct Tile {
  const char* word;     // img<word> and btn<word>
  const char* picture;  // menu_<picture>.png and menu_btn_<picture>.png
  void (TfrmAvvio::*handler)();
};

// The table order is the screen order: the first five entries fill the upper row from the left,
// the other five the lower row.
constexpr Tile kTiles[] = {
    {"Clienti", "clienti", &TfrmAvvio::imgClientiClick},
    {"Automezzi", "automezzi", &TfrmAvvio::imgAutomezziClick},
    {"Tariffario", "tariffario", &TfrmAvvio::imgTariffarioClick},
    {"Disponibilita", "disponibilita", &TfrmAvvio::imgDisponibilitaClick},
    {"Prenotazioni", "prenotazioni", &TfrmAvvio::imgPrenotazioniClick},
    {"Contratti", "contratti", &TfrmAvvio::imgContrattiClick},
    {"Multe", "multe", &TfrmAvvio::imgMulteClick},
    {"Scadenzario", "scadenzario", &TfrmAvvio::imgScadenzarioClick},
    {"Preventivi", "preventivi", &TfrmAvvio::imgPreventiviClick},
    {"DDT", "ddt", &TfrmAvvio::imgDDTClick},
};

}  // namespace

TfrmAvvio::TfrmAvvio() : ModuleFrame(QStringLiteral("frmAvvio"), QStringLiteral(" Movira 4.0")) {
  QWidget* panel = panContainer();
  // A plain child widget does not paint its own background, so the white palette set below would
  // have no effect without this.
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);

  MakePicture(panel, QStringLiteral("imgLogo"), PicturePath("menu_logo"), 237, 14, 520, 70);
  MakePicture(panel, QStringLiteral("imgSottotitolo"), PicturePath("menu_sottotitolo"), 197, 88,
              600, 28);

  // Two rows of five tiles: the picture above its caption, both open the module.
  for (int i = 0; i < 10; ++i) {
    // The loop bound is the literal 10, so it must change together with the table. Entry 7, for
    // example, has x = 21 + 2 * 193 = 407 and y = 346.
    const Tile& t = kTiles[i];
    const int x = 21 + (i % 5) * 193;
    const int y = i < 5 ? 132 : 346;
    const QString word = QLatin1String(t.word);
    const QString picture = QLatin1String(t.picture);
    // The picture is 176 wide and its caption 180, so the shift of 2 centres one over the other.
    // The caption starts 4 below the 160-high picture.
    auto* img = AddPicture("img" + word, "menu_" + picture, x + 2, y, 176, 160);
    auto* btn = AddPicture("btn" + word, "menu_btn_" + picture, x, y + 164, 180, 36);
    connect(img, &ImageButton::clicked, this, t.handler);
    connect(btn, &ImageButton::clicked, this, t.handler);
  }

  auto* imgGuida = AddPicture("imgGuida", "menu_guida", 927, 20, 48, 48);
  auto* imgCopyright = AddPicture("imgCopyright", "menu_copyright", 20, 572, 48, 48);
  // These two are only decoration here: no click is connected to them.
  MakePicture(panel, QStringLiteral("imgTecnico"), PicturePath("menu_tecnico"), 80, 564, 64, 64);
  MakePicture(panel, QStringLiteral("icoVersione"), PicturePath("menu_versione"), 851, 564, 64, 64);
  auto* imgEsci = AddPicture("imgEsci", "menu_esci", 927, 572, 48, 48);
  auto* imgSito = AddPicture("imgSito", "menu_sito", 0, 640, 995, 44);

  connect(imgGuida, &ImageButton::clicked, this, &TfrmAvvio::imgGuidaClick);
  connect(imgCopyright, &ImageButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
  connect(imgEsci, &ImageButton::clicked, this, &TfrmAvvio::imgEsciClick);
  connect(imgSito, &ImageButton::clicked, this, &TfrmAvvio::imgSitoClick);
}

// The menu is hidden rather than closed, because closing it leads to FormClose, which would end
// the program along with the module just opened.
void TfrmAvvio::openModule(const QString& window) {
  ShowModuleWindow(window);
  hide();
}

// The texts are window names, and they do not always follow the tile's word: Automezzi opens
// frmFlotta and Disponibilita opens frmMenuCamere. A tile cannot be redirected by changing the
// table's word.
void TfrmAvvio::imgClientiClick() { openModule(QStringLiteral("frmClienti")); }
void TfrmAvvio::imgAutomezziClick() { openModule(QStringLiteral("frmFlotta")); }
void TfrmAvvio::imgTariffarioClick() { openModule(QStringLiteral("frmMenuTariffario")); }
void TfrmAvvio::imgDisponibilitaClick() { openModule(QStringLiteral("frmMenuCamere")); }
void TfrmAvvio::imgPrenotazioniClick() { openModule(QStringLiteral("frmPrenotazioni")); }
void TfrmAvvio::imgContrattiClick() { openModule(QStringLiteral("frmContrattiNSC")); }
void TfrmAvvio::imgMulteClick() { openModule(QStringLiteral("frmMulte")); }
void TfrmAvvio::imgScadenzarioClick() { openModule(QStringLiteral("frmScadenzario")); }
void TfrmAvvio::imgPreventiviClick() { openModule(QStringLiteral("frmMenuPreventivi")); }
void TfrmAvvio::imgDDTClick() { openModule(QStringLiteral("frmMenuDDT")); }

void TfrmAvvio::imgGuidaClick() { ShowHelp(this, HelpTopics::Avvio); }

// The splash window doubles as the credits box.
void TfrmAvvio::imgCopyrightClick() { ShowOnDemand<TfrmSplash>(this); }

void TfrmAvvio::imgSitoClick() { TMisc::Open(kMakerWebAddress); }

void TfrmAvvio::imgEsciClick() { TerminateApplication(); }

// Other windows may still exist, hidden or shown, when the menu closes, so the program is ended
// explicitly.
void TfrmAvvio::FormClose() { TerminateApplication(); }
