// Every finder, list and export window opens at the client size of its own design and on the
// ground its design gives it; a window whose design gives no size keeps the one it had.
#include <QImage>
#include <cstdlib>

#include "common/ui/export_window.h"
#include "common/ui/result_list_window.h"
#include "support/designed_windows.h"
#include "support/window_set_fixture.h"

namespace {

enum class Ground { NotDesigned, Gradient, Plain };

struct Designed {
  const char* window;
  QSize client;  // empty: the window opens maximised
  Ground ground = Ground::NotDesigned;
  QColor plain = {};
  QSize centredPanel = {};  // `panContainer`, where the design places it
};

// Designs that give no size: the lists keep 1000 x 600, the exports 1000 x 560.
const QSize kListAsBefore{1000, 600};
const QSize kExportAsBefore{1000, 560};
const QColor kLightGrey{0xD3, 0xD3, 0xD3};
const QColor kMaintenanceGrey{0xEE, 0xED, 0xED};

const Designed kDesigns[] = {
    // Finders and pickers.
    {"frmTrovaClienti", kListAsBefore},
    {"frmTrovaFlotta", kListAsBefore},
    {"frmTrovaContrattiNSC", {862, 560}},
    {"frmImpPrenotazioni", kListAsBefore},
    {"frmTrovaPrenotazioni", kListAsBefore},
    {"frmTrovaTariffa", {862, 560}},
    {"frmTrovaMagazzino", {862, 560}},
    {"frmImportaMagazzinoDoc", {862, 560}, Ground::Gradient},
    {"frmTrovaMulte", {862, 560}},
    {"frmImpContrattiNSC", {862, 560}},
    {"frmTrovaScadenzario", {862, 560}},
    {"frmTrovaPreventivi", kListAsBefore},
    {"frmTrovaDDT", {862, 560}},
    // Flagged lists and summaries.
    {"frmRicontatta", kListAsBefore},
    {"frmDisponibili", kListAsBefore},
    {"frmDaSaldare", {862, 560}},
    {"frmRiepPrenotazioni", {862, 560}, Ground::Gradient},
    {"frmListino", {}},
    {"frmSottoscorta", {862, 560}, Ground::Gradient},
    {"frmValoreTotale", {862, 590}, Ground::Gradient},
    {"frmSospeso", {862, 560}},
    {"frmConfermati", {862, 560}},
    {"frmNonConfermati", {862, 560}},
    {"frmDaConfermare", {862, 560}},
    {"frmSospesi", kListAsBefore},
    {"frmSospesiDDT", {862, 560}},
    // Exports.
    {"frmExpClienti", kExportAsBefore},
    {"frmExpFlotta", kExportAsBefore},
    {"frmExpContratti", {862, 560}, Ground::Plain, kLightGrey},
    {"frmExpPrenotazioni", kExportAsBefore},
    {"frmRiepGiornalieroPren", kExportAsBefore},
    {"frmRiepMensilePren", kExportAsBefore},
    {"frmRiepAnnualePren", kExportAsBefore},
    {"frmExpTariffario", {862, 560}},
    {"frmExpMagazzino", {862, 560}, Ground::Plain, kLightGrey},
    {"frmExpMulte", kExportAsBefore},
    {"frmExpScadenzario", {862, 560}, Ground::Plain, kMaintenanceGrey, {837, 533}},
    {"frmExpImminenti", {862, 560}, Ground::Plain, kMaintenanceGrey, {837, 533}},
    {"frmExpGiornaliere", {862, 560}, Ground::Plain, kMaintenanceGrey, {837, 533}},
    {"frmExpMensili", {862, 560}, Ground::Plain, kMaintenanceGrey, {837, 533}},
    {"frmExpPreventivi", kExportAsBefore},
    {"frmExpDDT", kExportAsBefore},
};

// The finders, lists and exports among the windows the program creates.
bool IsListOrExport(const QWidget* window) {
  return qobject_cast<const ResultListWindow*>(window) ||
         qobject_cast<const ExportWindow*>(window) ||
         window->objectName() == QLatin1String("frmRiepPrenotazioni") ||
         window->objectName() == QLatin1String("frmListino");
}

QString Name(const QColor& colour) { return colour.name(); }

using WindowSizesTest = WindowSetTest;

TEST_F(WindowSizesTest, EveryFinderListAndExportHasTheClientSizeAndGroundOfItsDesign) {
  ForEveryDesignedWindow(kDesigns, IsListOrExport, [](QWidget* w, const Designed& design) {
    w->show();
    QApplication::processEvents();

    if (design.client.isEmpty()) {
      EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
      w->hide();
      return;
    }
    const QRect client = ClientArea(w);
    EXPECT_EQ(client.size(), design.client);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not of a fixed size";

    if (!design.centredPanel.isEmpty()) {
      auto* panel = w->findChild<QWidget*>("panContainer", Qt::FindDirectChildrenOnly);
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->size(), design.centredPanel);
      EXPECT_LE(std::abs(panel->geometry().center().x() - client.center().x()), 1);
      EXPECT_LE(std::abs(panel->geometry().center().y() - client.center().y()), 1);
    }

    // The ground, just inside the client area's corners at the top and at the bottom.
    const QImage shot = w->grab().toImage();
    const QColor top = shot.pixelColor(client.topLeft() + QPoint(2, 2));
    const QColor bottom = shot.pixelColor(client.bottomLeft() + QPoint(2, -2));
    switch (design.ground) {
      case Ground::NotDesigned:
        break;
      case Ground::Gradient:
        EXPECT_GT(top.blue(), top.red() + 60) << Name(top).toStdString();
        EXPECT_GT(bottom.lightness(), 230) << Name(bottom).toStdString();
        break;
      case Ground::Plain:
        EXPECT_EQ(Name(top), Name(design.plain));
        EXPECT_EQ(Name(bottom), Name(design.plain));
        break;
    }
    w->hide();
  });
}

}  // namespace
