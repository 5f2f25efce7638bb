#pragma once
// What the tests on a real X server share: the server, whether a window manager runs, waiting
// for what the server and the manager do in their own time, and the real mouse and keyboard.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <functional>

inline xcb_connection_t* Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t Root() {
  return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// The run without a window manager: scripts/under-window-manager.sh --without-window-manager.
inline bool WithoutWindowManager() {
  return qEnvironmentVariableIsSet("MOVIRA_DESK_WITHOUT_MANAGER");
}

// Openbox names itself on the root window once it manages the screen.
inline bool WindowManagerRuns() {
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

// Whether the window is mapped on the server, and so shown.
inline bool ViewableOnServer(const QWidget* window) {
  xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
      Connection(), xcb_get_window_attributes(Connection(), xcb_window_t(window->winId())),
      nullptr);
  const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(reply);
  return viewable;
}

inline bool WaitFor(const std::function<bool()>& condition, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return true;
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
