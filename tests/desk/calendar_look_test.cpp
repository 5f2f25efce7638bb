// The date calendars on a real X server, driven by the real mouse: the month menu that opens
// over the calendar takes the mouse's leave from the month button, and the chosen date goes
// with the month on view.
#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "common/ui/dialogs/frm_calendario.h"
#include "real_desk.h"
#include "support/window_set_fixture.h"

namespace {

// Moves or clicks the real mouse (xdotool's words), then lets the calendar answer.
void Mouse(const QStringList& arguments) {
  Xdotool(arguments);
  QTest::qWait(100);
}
void MouseTo(QPoint global) {
  Mouse({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
}

// How much of the month button's place is light: at rest the month's name stands light on the
// calendar's dark bar; under the mouse the button is a light box.
double LightShare(const QToolButton* month) {
  const QImage place = month->parentWidget()->grab(month->geometry()).toImage();
  int light = 0;
  for (int y = 0; y < place.height(); ++y)
    for (int x = 0; x < place.width(); ++x)
      if (place.pixelColor(x, y).lightness() > 200) ++light;
  return double(light) / (place.width() * place.height());
}

using CalendarLookTest = WindowSetTest;

TEST_F(CalendarLookTest, TheMonthButtonShowsAtRestOnceAMonthIsPickedFromItsMenu) {
  QWidget* schedule = window(QStringLiteral("frmScadenzario"));
  TfrmCalendario picker(schedule);
  for (QWidget* shown : {schedule, static_cast<QWidget*>(&picker)}) {
    SCOPED_TRACE(shown->objectName().toStdString());
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    auto* calendar = shown->findChild<QCalendarWidget*>(QStringLiteral("calAppuntamenti"));
    ASSERT_NE(calendar, nullptr);
    calendar->setSelectedDate(QDate(2026, 12, 14));
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    // Where the window manager left the window.
    QPoint last = month->mapToGlobal(month->rect().center());
    QElapsedTimer still;
    still.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const QPoint now = month->mapToGlobal(month->rect().center());
          if (now != last) {
            last = now;
            still.restart();
          }
          return still.elapsed() > 400;
        },
        5000));
    const double atRest = LightShare(month);

    MouseTo(month->mapToGlobal(month->rect().center()));
    EXPECT_GT(LightShare(month), 0.5) << "no hover look under the mouse";
    // The click opens the menu; March is clicked in it, over the days below the button.
    bool picked = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      watch.stop();
      QTest::qWait(200);
      QAction* march = menu->actions().value(2);
      ASSERT_NE(march, nullptr);
      MouseTo(menu->mapToGlobal(menu->actionGeometry(march).center()));
      Mouse({"click", "1"});
      picked = true;
    });
    watch.start();
    Mouse({"click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&picked] { return picked; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(calendar->monthShown(), 3);
    EXPECT_LT(LightShare(month), 0.5) << "still drawn as under the mouse";
    EXPECT_NEAR(LightShare(month), atRest, 0.15);
    shown->hide();
  }
}

// The arrows browse the months; the chosen date follows, the same day or the month's last one,
// and the picker's "Importa" writes the date on view.
TEST_F(CalendarLookTest, TheChosenDateFollowsTheMonthTheArrowsBrowseTo) {
  QWidget* schedule = window(QStringLiteral("frmScadenzario"));
  TfrmCalendario picker(schedule);
  picker.lblMemory()->setText(QStringLiteral("dataddt"));
  for (QWidget* shown : {schedule, static_cast<QWidget*>(&picker)}) {
    SCOPED_TRACE(shown->objectName().toStdString());
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    QTest::qWait(400);  // until the window manager has left it in its place
    auto* calendar = shown->findChild<QCalendarWidget*>(QStringLiteral("calAppuntamenti"));
    ASSERT_NE(calendar, nullptr);
    calendar->setSelectedDate(QDate(2026, 1, 31));
    const auto press = [calendar](const char* arrow) {
      auto* button = calendar->findChild<QToolButton*>(QString::fromLatin1(arrow));
      // Without waiting for the pointer to move: it may stand there already.
      const QPoint at = button->mapToGlobal(button->rect().center());
      Mouse({"mousemove", QString::number(at.x()), QString::number(at.y())});
      Mouse({"click", "1"});
    };
    const std::pair<const char*, QDate> steps[] = {
        {"qt_calendar_nextmonth", QDate(2026, 2, 28)},
        {"qt_calendar_nextmonth", QDate(2026, 3, 28)},
        {"qt_calendar_prevmonth", QDate(2026, 2, 28)},
        {"qt_calendar_prevmonth", QDate(2026, 1, 28)},
        {"qt_calendar_prevmonth", QDate(2025, 12, 28)},
    };
    for (const auto& [arrow, chosen] : steps) {
      press(arrow);
      EXPECT_EQ(calendar->selectedDate(), chosen) << arrow;
      EXPECT_EQ(calendar->monthShown(), chosen.month()) << arrow;
    }
    if (shown == &picker) {
      MouseTo(picker.btnImportaData->mapToGlobal(picker.btnImportaData->rect().center()));
      Mouse({"click", "1"});
      EXPECT_EQ(component<QLineEdit>(QStringLiteral("frmDDT"), QStringLiteral("txtData"))->text(),
                QStringLiteral("28/12/2025"));
    }
    shown->hide();
  }
}

}  // namespace
