// Windows on a real X server under a window manager that frames them (run by
// scripts/under-window-manager.sh): the program knows where each window truly stands, so the
// lists, menus and message boxes it opens stand at their owners, and dragging a caption moves the
// window with the mouse.
#include <xcb/xcb.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/ui/dialogs/frm_calendario.h"
#include "common/ui/message_box.h"
#include "customers/frm_trova_clienti.h"
#include "planner/frm_intervallo.h"
#include "support/window_set_fixture.h"

inline void PrintTo(const QPoint& point, std::ostream* os) { *os << point.x() << ',' << point.y(); }

namespace {

xcb_connection_t* Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

// Where the X server has the window's client area (or a widget in it): the truth.
QPoint ServerPlace(const QWidget* widget) {
  const QWidget* window = widget->window();
  xcb_generic_error_t* error = nullptr;
  xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
      Connection(),
      xcb_translate_coordinates(Connection(), xcb_window_t(window->winId()), Root(), 0, 0), &error);
  QPoint place(-100000, -100000);
  if (reply && !error) place = QPoint(reply->dst_x, reply->dst_y) + widget->mapTo(window, QPoint());
  std::free(reply);
  std::free(error);
  return place;
}

QRect ServerRect(const QWidget* widget) { return QRect(ServerPlace(widget), widget->size()); }

QSize ServerSize(const QWidget* window) {
  xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(
      Connection(), xcb_get_geometry(Connection(), xcb_window_t(window->winId())), nullptr);
  const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
  std::free(reply);
  return size;
}

// The program's own idea of the same place.
QPoint ProgramPlace(const QWidget* widget) { return widget->mapToGlobal(QPoint()); }

// Openbox names itself on the root window once it manages the screen.
bool WindowManagerRuns() {
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      Connection(), xcb_intern_atom(Connection(), 1, 24, "_NET_SUPPORTING_WM_CHECK"), nullptr);
  if (!atom) return false;
  const xcb_atom_t name = atom->atom;
  std::free(atom);
  if (name == XCB_ATOM_NONE) return false;
  xcb_get_property_reply_t* property = xcb_get_property_reply(
      Connection(), xcb_get_property(Connection(), 0, Root(), name, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  const bool named = property && xcb_get_property_value_length(property) == 4;
  std::free(property);
  return named;
}

bool ViewableOnServer(const QWidget* window) {
  xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
      Connection(), xcb_get_window_attributes(Connection(), xcb_window_t(window->winId())),
      nullptr);
  const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(reply);
  return viewable;
}

bool WaitFor(const std::function<bool()>& condition, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return true;
}

// Until the window manager has mapped the window and left it in one place for a while, and the
// events that came meanwhile are handled.
void WaitUntilPlaced(const QWidget* window) {
  ASSERT_TRUE(WaitFor([window] { return ViewableOnServer(window); })) << "never mapped";
  QPoint last = ServerPlace(window);
  QElapsedTimer still;
  still.start();
  ASSERT_TRUE(WaitFor([&] {
    const QPoint now = ServerPlace(window);
    if (now != last) {
      last = now;
      still.restart();
    }
    return still.elapsed() > 400;
  }));
}

// The place check: once placed, the program's idea of where the window stands, and of its
// size, is the server's.
void ExpectKnowsItsPlace(const QWidget* window) {
  WaitUntilPlaced(window);
  // Whatever the program still has to learn, it learns from events already sent.
  WaitFor(
      [window] {
        return ProgramPlace(window) == ServerPlace(window) && window->size() == ServerSize(window);
      },
      1000);
  EXPECT_EQ(ProgramPlace(window), ServerPlace(window))
      << window->objectName().toStdString() << " at " << ServerPlace(window).x() << ","
      << ServerPlace(window).y();
  EXPECT_EQ(window->size(), ServerSize(window)) << window->objectName().toStdString();
}

// A list, menu or box that opens at `owner` stands beside it, left edges aligned, touching or
// over it.
void ExpectOpensAt(const QWidget* popup, const QWidget* owner) {
  const QRect at = ServerRect(popup);
  const QRect by = ServerRect(owner);
  EXPECT_LE(std::abs(at.left() - by.left()), 2)
      << "opened at " << at.x() << "," << at.y() << ", owner at " << by.x() << "," << by.y();
  EXPECT_TRUE(at.adjusted(0, -2, 0, 2).intersects(by))
      << "opened at " << at.x() << "," << at.y() << " (" << at.height() << " high), owner at "
      << by.x() << "," << by.y();
}

void Xdotool(const QStringList& arguments) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
      << arguments.join(' ').toStdString();
  QApplication::processEvents(QEventLoop::AllEvents, 50);
  QThread::msleep(30);
  QApplication::processEvents(QEventLoop::AllEvents, 50);
}

class WindowPlaceTest : public WindowSetTest {
 protected:
  void SetUp() override {
    ASSERT_NE(Connection(), nullptr) << "runs on an X server only";
    ASSERT_TRUE(WaitFor(WindowManagerRuns, 10000)) << "no window manager";
    WindowSetTest::SetUp();
    // The editor the windows open from, maximised as the program shows its editors.
    editor = window(QStringLiteral("frmClienti"));
    editor->showMaximized();
    WaitUntilPlaced(editor);
  }
  void TearDown() override {
    editor->hide();
    WindowSetTest::TearDown();
  }
  template <class W>
  std::unique_ptr<W> open() {
    auto opened = std::make_unique<W>(editor);
    opened->show();
    return opened;
  }
  QWidget* editor = nullptr;
};

// Each kind of window, opened several times: a window manager that frames windows moves the
// frame after the window is mapped, and the toolkit catches that only some of the times.
TEST_F(WindowPlaceTest, EveryKindOfWindowKnowsWhereTheWindowManagerPutIt) {
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> kinds[] = {
      {"finder", [this] { return std::unique_ptr<QWidget>(open<TfrmTrovaClienti>()); }},
      {"small dialog", [this] { return std::unique_ptr<QWidget>(open<TfrmIntervallo>()); }},
      {"date picker", [this] { return std::unique_ptr<QWidget>(open<TfrmCalendario>()); }},
  };
  for (const auto& [kind, make] : kinds) {
    for (int opening = 1; opening <= 4; ++opening) {
      SCOPED_TRACE(std::string(kind) + ", opening " + std::to_string(opening));
      const std::unique_ptr<QWidget> opened = make();
      ExpectKnowsItsPlace(opened.get());
      // The figures, for whoever reads the test's output.
      std::printf("%s: the program says %d,%d, the X server %d,%d\n", kind,
                  ProgramPlace(opened.get()).x(), ProgramPlace(opened.get()).y(),
                  ServerPlace(opened.get()).x(), ServerPlace(opened.get()).y());
    }
  }
}

// The editors the user goes between, each maximised by the window manager when it shows: the
// program lays each out for the size the manager gave it.
TEST_F(WindowPlaceTest, EveryMaximisedEditorKnowsItsWholeGeometry) {
  editor->hide();
  for (int round = 1; round <= 3; ++round) {
    for (const char* name : {"frmTariffario", "frmMagazzino", "frmClienti", "frmFlotta"}) {
      SCOPED_TRACE(std::string(name) + ", round " + std::to_string(round));
      QWidget* shown = window(QString::fromUtf8(name));
      shown->showMaximized();
      ExpectKnowsItsPlace(shown);
      shown->hide();
      QApplication::processEvents();
    }
  }
  editor->showMaximized();
}

TEST_F(WindowPlaceTest, ListsAndMenusOpenAtTheirOwners) {
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    const auto interval = open<TfrmIntervallo>();
    WaitUntilPlaced(interval.get());
    for (QComboBox* combo : interval->findChildren<QComboBox*>()) {
      if (!combo->isVisible()) continue;
      SCOPED_TRACE(combo->objectName().toStdString());
      combo->showPopup();
      QWidget* list = combo->view()->window();
      WaitUntilPlaced(list);
      ExpectOpensAt(list, combo);
      combo->hidePopup();
    }
  }
  // The date picker's month menu, at its month button.
  const auto picker = open<TfrmCalendario>();
  WaitUntilPlaced(picker.get());
  auto* month = picker->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(month, nullptr);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    WaitFor([] { return QApplication::activePopupWidget() != nullptr; });
    QWidget* menu = QApplication::activePopupWidget();
    if (menu) {
      WaitUntilPlaced(menu);
      ExpectOpensAt(menu, month);
      seen = true;
      menu->close();
    }
  });
  month->showMenu();
  EXPECT_TRUE(seen);
}

TEST_F(WindowPlaceTest, AMessageBoxStandsOverTheWindowThatAsks) {
  SetDesktop(nullptr);  // the real boxes
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    const auto interval = open<TfrmIntervallo>();
    WaitUntilPlaced(interval.get());
    QRect box;
    QString parent;
    QTimer::singleShot(0, [&] {
      WaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!shown) return;
      WaitUntilPlaced(shown);
      box = ServerRect(shown);
      parent = shown->parentWidget() ? shown->parentWidget()->objectName() : QString();
      shown->done(0);
    });
    WarningBox(interval.get(), QStringLiteral("Attenzione: una prova."));
    EXPECT_EQ(parent, interval->objectName());
    // Centred over it, give or take the box's frame, which the toolkit can only estimate.
    const QRect asker = ServerRect(interval.get());
    const QPoint off = box.center() - asker.center();
    EXPECT_TRUE(std::abs(off.x()) <= asker.width() / 6 && std::abs(off.y()) <= asker.height() / 6)
        << "box centred at " << box.center().x() << "," << box.center().y() << ", asker at "
        << asker.center().x() << "," << asker.center().y();
  }
  SetDesktop(&desktop);
}

TEST_F(WindowPlaceTest, DraggingTheCaptionMovesTheWindowAsFarAsTheMouseMoved) {
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    const auto interval = open<TfrmIntervallo>();
    ExpectKnowsItsPlace(interval.get());
    auto* caption = interval->findChild<QWidget*>(QStringLiteral("barraTitolo"));
    ASSERT_NE(caption, nullptr);
    const QPoint before = ServerPlace(interval.get());
    const QPoint grip = ServerPlace(caption) + QPoint(40, caption->height() / 2);
    const QPoint moved(-120 + 60 * opening, 70 - 40 * opening);
    Xdotool({"mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y())});
    Xdotool({"mousedown", "1"});
    for (int step = 1; step <= 5; ++step) {
      const QPoint to = grip + moved * step / 5;
      Xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
    }
    Xdotool({"mouseup", "1"});
    WaitUntilPlaced(interval.get());
    EXPECT_EQ(ServerPlace(interval.get()) - before, moved);
    ExpectKnowsItsPlace(interval.get());
  }
}

}  // namespace
