// Windows without title-bar buttons: the window manager draws no frame for them, so it can put
// no button on one; each window draws its caption itself, above its client area, and is moved
// by dragging it.
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/frm_calendario.h"
#include "common/ui/dialogs/frm_cod_fisc.h"
#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/dialogs/frm_logo.h"
#include "common/ui/dialogs/frm_numerazione.h"
#include "contracts/frm_privacy.h"
#include "contracts/frm_stampa_contratto_nsc.h"
#include "contracts/frm_stampa_lav.h"
#include "customers/frm_exp_clienti.h"
#include "customers/frm_trova_clienti.h"
#include "fines/frm_stampa_ricorso.h"
#include "planner/frm_giorno.h"
#include "planner/frm_intervallo.h"
#include "planner/frm_riep_prenotazioni.h"
#include "planner/frm_stampa_planning.h"
#include "quotes/frm_dati_veicolo.h"
#include "quotes/frm_stampa_prev.h"
#include "rates_warehouse/frm_aliquote_iva.h"
#include "rates_warehouse/frm_dati_pneumatici.h"
#include "rates_warehouse/frm_giacenza.h"
#include "shell/frm_splash.h"
#include "support/window_set_fixture.h"
#include "transport_docs/frm_dati_trasporto.h"

namespace {

// Opens the program's windows one after another and checks the caption that each carries as a
// direct child widget named by kCaption. A window comes either from a factory that builds it under
// the fixture's owner widget, or from the fixture's own set by its object name. A test shows its
// window and runs the pending events before it measures. It then finds the bar with CaptionOf and
// the rectangle below it with ClientArea, and compares the two with the window's size and parts.
// The last tests drag a window by its bar and check where an unplaced dialog opens.
const QString kCaption = QStringLiteral("barraTitolo");

using Make = std::function<QWidget*(QWidget* owner)>;
// Hands back a factory instead of a window, so a table can name a window's class while nothing is
// built until the loop reaches its row.
template <class W>
Make Made() {
  return [](QWidget* owner) -> QWidget* { return new W(owner); };
}

// Null when no direct child bears the name; a widget of that name deeper in the window is not
// taken.
QWidget* CaptionOf(QWidget* w) {
  return w->findChild<QWidget*>(kCaption, Qt::FindDirectChildrenOnly);
}

class TitleBarTest : public WindowSetTest {
 protected:
  // As a fixture member it outlives the windows made in a test body; each of them leaves its list
  // of children when destroyed, so none is deleted twice.
  QWidget owner;
};

TEST_F(TitleBarTest, FixedWindowsShowTheirCaptionWithoutButtonsAboveTheirClientArea) {
  const struct {
    const char* name;
    Make make;  // none for a module window
  } windows[] = {
      {"frmPassword", {}},
      {"frmCambiaPassword", {}},
      {"frmSplash", Made<TfrmSplash>()},
      {"frmGuida", Made<TfrmGuida>()},
      {"frmNumerazione", Made<TfrmNumerazione>()},
      {"frmLogo", Made<TfrmLogo>()},
      {"frmCalendario", Made<TfrmCalendario>()},
      {"frmAllegaCartella", Made<TfrmAllegaCartella>()},
      {"frmCodFisc", Made<TfrmCodFisc>()},
      {"frmTrovaClienti", Made<TfrmTrovaClienti>()},
      {"frmExpClienti", Made<TfrmExpClienti>()},
      {"frmStampaLav", Made<TfrmStampaLav>()},
      {"frmStampaContrattoNSC", Made<TfrmStampaContrattoNSC>()},
      {"frmPrivacy", Made<TfrmPrivacy>()},
      {"frmStampaRicorso", Made<TfrmStampaRicorso>()},
      {"frmGiorno", Made<TfrmGiorno>()},
      {"frmIntervallo", Made<TfrmIntervallo>()},
      {"frmStampaPlanning", Made<TfrmStampaPlanning>()},
      {"frmRiepPrenotazioni", Made<TfrmRiepPrenotazioni>()},
      {"frmGiacenza", Made<TfrmGiacenza>()},
      {"frmDatiPneumatici", Made<TfrmDatiPneumatici>()},
      {"frmAliquoteIva", Made<TfrmAliquoteIva>()},
      {"frmStampaPrev", Made<TfrmStampaPrev>()},
      {"frmDatiVeicolo", Made<TfrmDatiVeicolo>()},
      {"frmDatiTrasporto", Made<TfrmDatiTrasporto>()},
  };
  for (const auto& entry : windows) {
    SCOPED_TRACE(entry.name);
    // An empty factory tests false, so made stays null and the fixture supplies the window, which
    // this pointer then does not own.
    std::unique_ptr<QWidget> made(entry.make ? entry.make(&owner) : nullptr);
    QWidget* w = made ? made.get() : window(entry.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), entry.name);
    w->show();
    QApplication::processEvents();

    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    QWidget* caption = CaptionOf(w);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->geometry(), QRect(0, 0, w->width(), caption->height()));
    const QRect client = ClientArea(w);
    // The caption fills rows 0 to height - 1, so the first client row has the caption's height as
    // its number.
    EXPECT_EQ(client.top(), caption->height());
    // Nothing the window places stands under its caption or on its border.
    for (QWidget* part : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (part == caption || part->objectName().isEmpty() || part->isHidden()) continue;
      EXPECT_TRUE(client.contains(part->geometry()))
          << part->objectName().toStdString() << " at " << part->y();
    }
    w->hide();
  }
}

TEST_F(TitleBarTest, TheLoginKeepsItsDesignedClientAreaBelowTheCaption) {
  auto* login = window("frmPassword");
  login->show();
  QApplication::processEvents();
  const QRect client = ClientArea(login);
  EXPECT_EQ(client.size(), QSize(388, 405));
  // Around the client area the window adds two pixels of width, 388 + 2 = 390, and below it one
  // row besides the caption's height.
  EXPECT_EQ(login->size(), client.size() + QSize(2, CaptionOf(login)->height() + 1));
  auto* password = login->findChild<QWidget*>("txtPassword");
  // Measured from the client area's corner, so the expected place does not depend on how high the
  // caption is.
  EXPECT_EQ(password->geometry().translated(-client.topLeft()), QRect(54, 240, 280, 32));
  login->hide();
}

TEST_F(TitleBarTest, TheCaptionShowsTheWindowTitleAndDraggingItMovesTheWindow) {
  TfrmNumerazione w(&owner);
  w.show();
  QApplication::processEvents();
  QWidget* caption = CaptionOf(&w);
  ASSERT_NE(caption, nullptr);
  const QImage titled = caption->grab().toImage();
  w.setWindowTitle(QString());
  QApplication::processEvents();
  // A changed picture after clearing the title proves that the bar paints it, without fixing a
  // font or wording.
  EXPECT_NE(caption->grab().toImage(), titled);

  const QPoint before = w.pos();
  QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(40, 10));
  QTest::mouseMove(caption, QPoint(140, 60));
  QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(140, 60));
  // The drag runs from (40, 10) to (140, 60) within the caption, so the window shifts by 100 and
  // 50.
  EXPECT_EQ(w.pos(), before + QPoint(100, 50));
}

TEST_F(TitleBarTest, ADialogNobodyPlacedOpensCentredOverItsOwner) {
  QWidget editor;
  // Off the screen's middle, wholly on the screen: the dialog is not pushed back onto it.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The margins are 40 left against 20 right and 30 above against 10 below, which puts the
  // editor's centre about 10 pixels right of and 10 below the screen's. A dialog centred on the
  // screen instead would miss by about 20 and fail.
  editor.setGeometry(area.left() + 40, area.top() + 30, area.width() - 60, area.height() - 40);
  editor.show();
  TfrmNumerazione w(&editor);
  w.show();
  QApplication::processEvents();
  const QPoint offset = w.geometry().center() - editor.geometry().center();
  EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
}

}  // namespace
