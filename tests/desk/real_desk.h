#pragma once
// What the tests on a real X server share: the server, whether a window manager runs, waiting
// for what the server and the manager do in their own time, and the real mouse and keyboard.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "common/ui/desktop.h"
#include "common/ui/windows.h"
#include "common/ui/x_server.h"
#include "support/wait_for.h"
#include "support/window_set_fixture.h"

inline xcb_connection_t* Connection() { return XConnection(); }
inline xcb_window_t Root() { return RootOf(Connection()); }

// The run without a window manager: scripts/under-window-manager.sh --without-window-manager.
inline bool WithoutWindowManager() {
  return qEnvironmentVariableIsSet("MOVIRA_DESK_WITHOUT_MANAGER");
}

// Openbox names itself on the root window once it manages the screen.
inline bool WindowManagerRuns() {
  const auto named =
      Property(Connection(), Root(), NamedAtom(Connection(), "_NET_SUPPORTING_WM_CHECK"),
               XCB_ATOM_WINDOW, 1);
  return named && named->size() == 1;
}

// Whether the window is mapped on the server, and so shown.
inline bool ViewableOnServer(xcb_window_t window) {
  xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
      Connection(), xcb_get_window_attributes(Connection(), window), nullptr);
  const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(reply);
  return viewable;
}
inline bool ViewableOnServer(const QWidget* window) {
  return ViewableOnServer(xcb_window_t(window->winId()));
}

// The window's size on the server: what the window manager gave it.
inline QSize ServerSize(const QWidget* window) {
  xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(
      Connection(), xcb_get_geometry(Connection(), xcb_window_t(window->winId())), nullptr);
  const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
  std::free(reply);
  return size;
}

// The window the window manager names active on the root; none when it names none.
inline xcb_window_t ActiveOnServer() { return ActiveWindowNamed(Connection()).value_or(XCB_NONE); }

// The window that has the keyboard on the server.
inline xcb_window_t FocusOnServer() { return InputFocus(Connection()); }

// Whether `window` is the active window on the server, for the manager and for the keyboard.
inline bool ActiveAndFocusedOnServer(const QWidget* window) {
  const auto id = xcb_window_t(window->winId());
  return ActiveOnServer() == id && FocusOnServer() == id;
}

// The window the window manager is told `window` belongs to (WM_TRANSIENT_FOR); none when it
// stands alone.
inline xcb_window_t OwnerHintOnServer(const QWidget* window) {
  const auto owner = Property(Connection(), xcb_window_t(window->winId()),
                              XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1);
  return owner ? owner->value(0, XCB_NONE) : xcb_window_t(XCB_NONE);
}

// Runs xdotool from inside an event loop that is not to be entered again (a timer's slot while a
// modal window runs): what the server sends is handled once the slot has returned.
inline void XdotoolInLoop(const QStringList& arguments) {
  QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Runs xdotool (the real mouse and keyboard), then handles what the server sent.
inline void Xdotool(const QStringList& arguments) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
      << arguments.join(' ').toStdString();
  QApplication::processEvents(QEventLoop::AllEvents, 50);
  QThread::msleep(30);
  QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Clicks the middle of `widget` with the real mouse.
inline void ClickOn(const QWidget* widget) {
  const QPoint at = widget->mapToGlobal(widget->rect().center());
  // Without waiting for the pointer to move: it may stand there already.
  Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
  Xdotool({"click", "1"});
}

// Opens a module window as the user does: back to the main menu (each window shown closed, as
// its exit closes it), then a click on the window's tile.
inline void OpenFromMainMenu(const char* tile) {
  QWidget* menu = FindModuleWindow(QStringLiteral("frmAvvio"));
  ASSERT_NE(menu, nullptr);
  for (QWidget* shown : QApplication::topLevelWidgets())
    if (shown->isVisible() && shown != menu) shown->close();
  if (!menu->isVisible()) ShowModuleWindow(QStringLiteral("frmAvvio"));
  ASSERT_TRUE(WaitFor([menu] { return menu->isActiveWindow(); })) << "no main menu";
  QTest::qWait(200);  // until the window manager has left it in its place
  ClickOn(OwnComponent<QWidget>(menu, QString::fromLatin1(tile)));
}

// Answers each message box with the real Enter key once the box is the active window, and keeps
// its text. It looks from a timer, which runs inside the box's own event loop too.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
  }
  QStringList texts;

 private:
  void look() {
    if (answered_ && answered_->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == answered_ || !box->isVisible() || !box->isActiveWindow()) return;
    answered_ = box;
    texts << box->text();
    XdotoolInLoop({"key", "Return"});
  }
  QTimer timer_;
  QPointer<QMessageBox> answered_;
};

// The program's windows on the real desk, under a window manager, with the real boxes, preview
// and print dialogs; every window it showed is hidden after the test.
class RealDeskTest : public WindowSetTest {
 protected:
  void SetUp() override {
    ASSERT_NE(Connection(), nullptr) << "runs on an X server only";
    ASSERT_TRUE(WaitFor(WindowManagerRuns, 10000)) << "no window manager";
    WindowSetTest::SetUp();
    SetDesktop(nullptr);
  }
  void TearDown() override {
    for (QWidget* shown : QApplication::topLevelWidgets()) shown->hide();
    SetDesktop(&desktop);
    WindowSetTest::TearDown();
  }
};
