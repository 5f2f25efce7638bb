// How the planner's selection window and the board's two icons stand on screen: places, sizes,
// pictures and colours as drawn for them.
#include <QFrame>
#include <QImage>

#include "planner_window.h"
#include "support/window_look.h"

namespace {

using PlannerLookTest = PlannerWindowTest;

// A component's place on its window's panel.
QRect OnPanel(const QWidget* component) {
  const QWidget* panel = component->window()->findChild<QWidget*>(QStringLiteral("panContainer"));
  return QRect(component->mapTo(panel, QPoint()), component->size());
}

// The shown pixels of `part`, as the user sees them on `window`.
QImage Shot(QWidget* window, const QWidget* part) {
  return window->grab().toImage().copy(QRect(part->mapTo(window, QPoint()), part->size()));
}

// A maximised window as it stands on a 1366 x 768 desk: the test screen is smaller than the
// panel.
void OnDesk(QWidget* window) {
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  window->setWindowState(Qt::WindowNoState);
  window->resize(1366, 740);
  QApplication::processEvents();
}

// Pixels of `image` for which `ink` holds.
int Inked(const QImage& image, const std::function<bool(const QColor&)>& ink) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (ink(image.pixelColor(x, y))) ++count;
  return count;
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

bool Yellow(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; }
bool Blue(const QColor& c) { return c.alpha() > 200 && c.blue() > c.red() + 60; }
bool Red(const QColor& c) { return c.alpha() > 200 && c.red() > c.green() + 100; }
bool LightBlue(const QColor& c) {
  return c.blue() > c.red() + 20 && c.lightness() > 170 && c.lightness() < 250;
}
bool White(const QColor& c) { return c.lightness() > 250; }

TEST_F(PlannerLookTest, TheSelectionWindowStandsAsDrawnForIt) {
  addFleet({Vehicle("autovettura", "Fiat", "Panda", "AB123CD")});
  QWidget* w = openSelection();
  OnDesk(w);
  auto* panel = component<QWidget>("frmMenuCamere", "panContainer");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->size(), QSize(995, 692));
  const QRect client = ClientArea(w);
  EXPECT_LE(std::abs(panel->geometry().center().x() - client.center().x()), 1);
  EXPECT_LE(std::abs(panel->geometry().center().y() - client.center().y()), 1);

  const struct {
    const char* name;
    QRect place;  // an empty size: the place of a text of its own width
  } kPlaces[] = {
      {"icoLetto", {38, 36, 139, 64}},         {"icoTitolo", {210, 48, 588, 43}},
      {"Image1", {822, 44, 144, 52}},          {"lblInformazioni", {26, 130, 0, 0}},
      {"titAnno", {370, 174, 0, 0}},           {"txtAnnoFatture", {422, 170, 94, 28}},
      {"btnApriFatture", {526, 170, 122, 28}}, {"icoMano", {656, 176, 36, 19}},
      {"lstRecords", {32, 232, 929, 337}},     {"imgGuida", {40, 604, 141, 67}},
      {"imgEsci", {812, 604, 140, 67}},
  };
  for (const auto& p : kPlaces) {
    SCOPED_TRACE(p.name);
    const QWidget* c = component<QWidget>("frmMenuCamere", p.name);
    ASSERT_NE(c, nullptr);
    if (p.place.isEmpty())
      EXPECT_EQ(OnPanel(c).topLeft(), p.place.topLeft());
    else
      EXPECT_EQ(OnPanel(c), p.place);
    // Nothing drawn over what the user reads or clicks.
    if (c->isVisible() && !p.place.isEmpty()) {
      const QWidget* top = panel->childAt(OnPanel(c).center());
      EXPECT_TRUE(top == c || c->isAncestorOf(top)) << (top ? qPrintable(top->objectName()) : "");
    }
  }

  // The pictures are drawn for their places, not squeezed into them.
  for (const char* name : {"icoLetto", "icoTitolo", "Image1", "imgGuida", "imgEsci"}) {
    SCOPED_TRACE(name);
    const auto* picture = component<QLabel>("frmMenuCamere", name);
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().size(), picture->size());
  }
  for (const char* name : {"imgGuida", "imgEsci"})
    EXPECT_EQ(component<QWidget>("frmMenuCamere", name)->cursor().shape(), Qt::PointingHandCursor);
  const QImage title = component<QLabel>("frmMenuCamere", "icoTitolo")->pixmap().toImage();
  EXPECT_GT(Inked(title, Blue), 2000) << "the title in blue capitals";

  // Dark blue at the top fading to white; the instruction in yellow over it.
  const QImage shot = w->grab().toImage();
  const QColor top = shot.pixelColor(client.topLeft() + QPoint(2, 2));
  const QColor bottom = shot.pixelColor(client.bottomLeft() + QPoint(2, -2));
  EXPECT_TRUE(Near(top, QColor(0x28, 0x53, 0xA2), 4)) << qPrintable(top.name());
  EXPECT_TRUE(White(bottom)) << qPrintable(bottom.name());
  EXPECT_GT(Inked(Shot(w, component<QWidget>("frmMenuCamere", "lblInformazioni")), Yellow), 80);

  // The bands: white behind the title and the two pictures at the foot, light blue behind the
  // year row and around the list.
  const struct {
    const char* band;
    QPoint inside;  // a point of the band that nothing covers, on the panel
    bool (*colour)(const QColor&);
    QRect place = {};  // where the design gives it
  } kBands[] = {
      {"bkgTitle", {190, 110}, White},
      {"shpAnnoFatture", {60, 200}, LightBlue, {24, 152, 945, 62}},
      {"bkgBianco03", {28, 400}, LightBlue},
      {"bkgBianco04", {500, 640}, White},
  };
  for (const auto& b : kBands) {
    SCOPED_TRACE(b.band);
    const auto* band = component<QFrame>("frmMenuCamere", b.band);
    ASSERT_NE(band, nullptr);
    if (!b.place.isEmpty()) {
      EXPECT_EQ(OnPanel(band), b.place);
    }
    const QColor shown = shot.pixelColor(panel->mapTo(w, b.inside));
    EXPECT_TRUE(b.colour(shown)) << qPrintable(shown.name());
    EXPECT_EQ(panel->childAt(b.inside)->objectName(), b.band);
  }
}

TEST_F(PlannerLookTest, TheHandPointsAtApriOnceAVehicleIsChosen) {
  addFleet({Vehicle("autovettura", "Fiat", "Panda", "AB123CD")});
  openSelection();
  QApplication::processEvents();
  auto* hand = component<QLabel>("frmMenuCamere", "icoMano");
  EXPECT_FALSE(hand->isVisible());
  clickLine(0);
  ASSERT_TRUE(hand->isVisible());
  ASSERT_FALSE(hand->pixmap().isNull());
  EXPECT_EQ(hand->pixmap().size(), QSize(36, 19));
  // It stands right of "Apri" on the same row.
  const QRect apri = OnPanel(component<QWidget>("frmMenuCamere", "btnApriFatture"));
  EXPECT_GT(OnPanel(hand).left(), apri.right());
  EXPECT_TRUE(apri.contains(QPoint(apri.center().x(), OnPanel(hand).center().y())));
}

TEST_F(PlannerLookTest, TheBoardsHelpAndExitAreSquareIconsOfTheirOwn) {
  addFleet({Vehicle("autovettura", "Fiat", "Panda", "AB123CD")});
  TfrmPlanning* w = openBoard(QStringLiteral("2026"));
  ASSERT_NE(w, nullptr);
  OnDesk(w);
  const QPixmap wide[] = {QPixmap(QStringLiteral(":/pictures/cmd_guida.png")),
                          QPixmap(QStringLiteral(":/pictures/cmd_esci.png"))};
  const struct {
    const char* name;
    QPoint at;
  } kIcons[] = {{"cmdGuida", {892, 27}}, {"cmdEsci", {933, 27}}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(kIcons[i].name);
    auto* icon = component<QLabel>("frmPlanning", kIcons[i].name);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(OnPanel(icon), QRect(kIcons[i].at, QSize(37, 39)));
    ASSERT_FALSE(icon->pixmap().isNull());
    // Drawn at the icon's size, and no piece cut out of the wide command picture.
    EXPECT_EQ(icon->pixmap().size(), QSize(37, 39));
    const QImage square = wide[i].copy(0, 0, wide[i].height(), wide[i].height()).toImage();
    EXPECT_NE(icon->pixmap().toImage().convertToFormat(square.format()), square);
    // Blue from corner to corner.
    const QImage shown = Shot(w, icon);
    for (const QPoint corner : {QPoint(4, 4), QPoint(32, 4), QPoint(4, 34), QPoint(32, 34)})
      EXPECT_TRUE(Blue(shown.pixelColor(corner))) << qPrintable(shown.pixelColor(corner).name());
  }

  // The title word in red and the year box are pictures at their places.
  const struct {
    const char* name;
    QRect place;
  } kPictures[] = {{"icoTitolo", {34, 29, 199, 38}}, {"icoAnno", {788, 80, 190, 56}}};
  for (const auto& p : kPictures) {
    SCOPED_TRACE(p.name);
    auto* picture = component<QLabel>("frmPlanning", p.name);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(OnPanel(picture), p.place);
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().size(), p.place.size());
  }
  EXPECT_GT(Inked(component<QLabel>("frmPlanning", "icoTitolo")->pixmap().toImage(), Red), 800);
  // The year stands over the box's right part, above it.
  const auto* year = component<QWidget>("frmPlanning", "txtAnno");
  EXPECT_EQ(w->panContainer()->childAt(OnPanel(year).center()), year);

  const QRect client = ClientArea(w);
  const QColor top = w->grab().toImage().pixelColor(client.topLeft() + QPoint(2, 2));
  EXPECT_TRUE(Near(top, QColor(0x42, 0x7A, 0xA8), 4)) << qPrintable(top.name());
}

}  // namespace
