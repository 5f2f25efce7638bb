// A window's ground is its own. The boxes and dialogs it opens are painted as they would be over
// no window at all, and a gradient begins with its designed colour at the top of the client area,
// under the caption a window draws itself.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>

#include "common/ui/window_caption.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using WindowGroundsTest = WindowSetTest;

// A warning box as the program shows one, grabbed as it stands on the screen.
QImage BoxOver(QWidget* owner) {
  QMessageBox box(owner);
  box.setIcon(QMessageBox::Warning);
  box.setWindowTitle(QStringLiteral("Movira 4.0"));
  box.setText(QStringLiteral("Attenzione: selezionare dall'elenco la voce."));
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.show();
  QApplication::processEvents();
  return box.grab().toImage();
}

// The colours of a bare dialog's face: a tool bar or a preview's frame shows its ground.
QSet<QRgb> BareDialogColours(QWidget* owner) {
  QDialog dialog(owner);
  dialog.setFixedSize(60, 40);
  dialog.show();
  QApplication::processEvents();
  const QImage face = dialog.grab().toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) colours.insert(face.pixel(x, y));
  return colours;
}

TEST_F(WindowGroundsTest, ABoxOrDialogOverAnyWindowIsPaintedAsOverNoWindow) {
  const QImage plainBox = BoxOver(nullptr);
  const QSet<QRgb> plainDialog = BareDialogColours(nullptr);
  ASSERT_EQ(plainDialog.size(), 1);
  QStringList faults;
  int windows = 0;
  ForEveryWindow([&](QWidget* window) {
    ++windows;
    const QImage box = BoxOver(window);
    if (box != plainBox) {
      const QPoint side(box.width() - 3, box.height() / 2);
      faults << QStringLiteral("%1: its box differs, ground %2 instead of %3")
                    .arg(window->objectName(), box.pixelColor(side).name(),
                         plainBox.pixelColor(side).name());
    }
    if (BareDialogColours(window) != plainDialog)
      faults << QStringLiteral("%1: a dialog it opens is not plain").arg(window->objectName());
  });
  EXPECT_GT(windows, 80);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The tops the designs give their gradients: steel blue, the quotes' and transport documents'
// blue, the planner's dark blue.
const QSet<QString> kGradientTops = {QStringLiteral("#4682b4"), QStringLiteral("#427aa8"),
                                     QStringLiteral("#2853a2")};

TEST_F(WindowGroundsTest, AGradientUnderAWindowsOwnCaptionBeginsWithItsDesignedColour) {
  QStringList faults, gradients;
  ForEveryWindow([&](QWidget* window) {
    if (OwnFrameMargins(window).isNull()) return;
    window->show();
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    const QRect client = ClientArea(window);
    // The client area's first line, just inside its left edge; a blue there is the gradient's.
    const QColor top = shot.pixelColor(client.topLeft() + QPoint(2, 0));
    const QColor bottom = shot.pixelColor(client.bottomLeft() + QPoint(2, 0));
    window->hide();
    if (top.blue() < top.red() + 40 || bottom.lightness() < 230) return;
    gradients << window->objectName();
    if (!kGradientTops.contains(top.name()))
      faults << QStringLiteral("%1 begins at %2").arg(window->objectName(), top.name());
  });
  // The print and export dialogs of the contracts, quotes and transport documents, the
  // planner's dialogs, the warehouse's lists: a wide walk, or it saw too little.
  EXPECT_GE(gradients.size(), 20) << gradients.join(' ').toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The square where a scroll area's two scroll bars meet, in the area's own coordinates.
QRect ScrollBarCorner(QAbstractScrollArea* area) {
  const QScrollBar* down = area->verticalScrollBar();
  const QScrollBar* across = area->horizontalScrollBar();
  return QRect(QPoint(down->mapTo(area, QPoint()).x(), across->mapTo(area, QPoint()).y()),
               QSize(down->width(), across->height()));
}

TEST_F(WindowGroundsTest, WhereTwoScrollBarsMeetTheCornerIsPaintedAsTheScrollBars) {
  // Every list and grid with both its scroll bars, as the result lists always have them: the
  // corner between them shows the scroll bars' colour, not the window's ground.
  QStringList faults, areas;
  ForEveryWindow([&](QWidget* window) {
    window->show();
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
      // A combo's list is a window of its own; a grid's headers and the calendar's days never
      // scroll.
      if (area->window() != window || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ||
          area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        continue;
      for (QWidget* w = area; w != window; w = w->parentWidget()) w->show();
      area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      QApplication::processEvents();
      const QString name = window->objectName() + QLatin1Char('.') + area->objectName();
      if (!area->horizontalScrollBar()->isVisible() || !area->verticalScrollBar()->isVisible()) {
        faults << name + QStringLiteral(": not both scroll bars");
        continue;
      }
      areas << name;
      // The area by itself: a panel over it, or a window smaller than its design, hides
      // nothing of it.
      const QImage shot = area->grab().toImage();
      const QRect corner = ScrollBarCorner(area);
      const QColor bars = area->palette().button().color();
      QSet<QString> shown;
      for (int y = corner.top() + 1; y < corner.bottom(); ++y)
        for (int x = corner.left() + 1; x < corner.right(); ++x)
          if (shot.pixelColor(x, y) != bars) shown << shot.pixelColor(x, y).name();
      if (!shown.isEmpty())
        faults << name + QStringLiteral(": ") + QStringList(shown.values()).join(' ') +
                      QStringLiteral(" instead of ") + bars.name();
    }
    window->hide();
  });
  // The result lists, the export grids, the price list, the planner's lists: a wide walk.
  EXPECT_GE(areas.size(), 40) << areas.join(' ').toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every header of every grid and list, as it stands on its window: plain grey like the grey
// windows' grids, with no trace of a blue ground (the blue-to-white gradients are bluer than
// they are red at every height; the header's grey, its lines and its black words are not).
TEST_F(WindowGroundsTest, AGridsHeaderIsPlainGreyOnEveryGround) {
  QStringList faults, headers;
  ForEveryWindow([&](QWidget* window) {
    window->show();
    for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
      // The headers a grid hides, and those of a combo's list, which is a window of its own.
      if (header->window() != window || header->isHidden()) continue;
      for (QWidget* w = header; w != window; w = w->parentWidget()) w->show();
      QApplication::processEvents();
      const QString name = window->objectName() + QLatin1Char('.') +
                           header->parentWidget()->objectName() +
                           (header->orientation() == Qt::Horizontal ? QStringLiteral(" columns")
                                                                    : QStringLiteral(" rows"));
      if (header->width() < 4 || header->height() < 4) continue;
      headers << name;
      const QImage shot = header->grab().toImage();
      QSet<QString> blue;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
          const QColor c = shot.pixelColor(x, y);
          if (c.blue() > c.red() + 6) blue << c.name();
        }
      if (!blue.isEmpty())
        faults << name + QStringLiteral(": ") + QStringList(blue.values()).mid(0, 6).join(' ');
    }
    window->hide();
  });
  // The exports of every archive, the summaries, the to-be-paid list, the price list.
  EXPECT_GE(headers.size(), 15) << headers.join(' ').toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace
