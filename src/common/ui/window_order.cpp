#include "common/ui/window_order.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "common/ui/application_rule.h"
#include "common/ui/windows.h"
#include "common/ui/x_server.h"

namespace {

QWidget* OwnerOf(const QWidget* window) {
  return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// The program's window shown with that number on the server.
QWidget* ShownWindow(xcb_window_t id) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows)
    if (window->isVisible() && xcb_window_t(window->internalWinId()) == id) return window;
  return nullptr;
}

enum class Keyboard { Program, OtherProgram, Nobody };

// Where the keyboard is, as the server has it. The manager names the active window on the root:
// no window, or one of the program's that is gone (openbox keeps naming a box it lost the
// keyboard with), is nobody's keyboard; any other program's window is that program's, whatever
// the manager does with its own windows meanwhile. Without a manager, the server's focus tells.
Keyboard KeyboardOnServer(xcb_connection_t* connection) {
  const xcb_window_t focus = InputFocus(connection);
  if (ShownWindow(focus)) return Keyboard::Program;
  xcb_window_t holder = XCB_NONE;
  if (const std::optional<xcb_window_t> named = ActiveWindowNamed(connection))
    holder = *named;
  else if (focus != RootOf(connection) && focus != XCB_INPUT_FOCUS_POINTER_ROOT)
    holder = focus;
  return holder == XCB_NONE || MadeByProgram(connection, holder) ? Keyboard::Nobody
                                                                 : Keyboard::OtherProgram;
}

class WindowOrderRule final : public QObject {
 public:
  explicit WindowOrderRule(QObject* parent) : QObject(parent) {
    looks_.setInterval(kLookEveryMs);
    connect(&looks_, &QTimer::timeout, this, &WindowOrderRule::look);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
      return forwardsLateKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    auto* window = static_cast<QWidget*>(watched);
    if (!IsUsersWindow(window)) return false;
    switch (event->type()) {
      case QEvent::Show:
        if (event->spontaneous()) break;
        watchHiding(window);
        comesFirst(window);
        // The toolkit clears the hint of a normal window as it shows it.
        if (window->windowType() == Qt::Window && OwnerOf(window))
          QTimer::singleShot(0, window, [window] {
            if (window->isVisible() && !(window->windowState() & Qt::WindowFullScreen))
              WriteOwnerHint(window, OwnerOf(window));
          });
        break;
      case QEvent::WindowActivate:
        comesFirst(window);
        break;
      case QEvent::WindowDeactivate:
        // The keyboard goes with the window the program is hiding, not to another program nor
        // with a window the user minimises.
        if (window->isHidden()) closes(window);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static constexpr const char* kWatched = "moviraHidingWatched";
  static constexpr int kLookEveryMs = 150;
  static constexpr int kLooks = 8;  // for a little over a second after the last close

  // The windows the program showed or the user took to the front, the latest first.
  void comesFirst(QWidget* window) {
    recent_.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; });
    recent_.prepend(window);
  }

  void closes(QWidget* window) {
    under_ = OwnersOf(window);
    looked_ = 0;
    looks_.start();
  }

  static QList<QPointer<QWidget>> OwnersOf(const QWidget* window) {
    QList<QPointer<QWidget>> owners;
    for (QWidget* owner = OwnerOf(window); owner; owner = OwnerOf(owner)) owners << owner;
    return owners;
  }

  // The window under those that closed (and under `closing`, going now): the modal window the
  // program waits on, else the nearest owner still shown, else the one shown or used last.
  QWidget* windowUnder(const QWidget* closing = nullptr) const {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != closing) return modal;
    const QList<QPointer<QWidget>> owners = closing ? OwnersOf(closing) : under_;
    for (const QList<QPointer<QWidget>>* windows : {&owners, &recent_})
      for (const QPointer<QWidget>& window : *windows)
        if (window && window != closing && window->isVisible() && !window->isMinimized())
          return window;
    return nullptr;
  }

  // The toolkit tells of a window's hiding before it asks the server to hide it.
  void watchHiding(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || handle->property(kWatched).toBool()) return;
    handle->setProperty(kWatched, true);
    connect(handle, &QWindow::visibleChanged, this,
            [this, window = QPointer<QWidget>(window)](bool visible) {
              if (!visible && window) handsOver(window);
            });
  }

  // A window with the keyboard hands it to the window under it before the server hides it: the
  // keys typed from then on go there, and the manager, seeing the keyboard there already, has
  // no window of its own to give it to meanwhile.
  void handsOver(QWidget* closing) {
    xcb_connection_t* connection = XConnection();
    if (!connection || InputFocus(connection) != xcb_window_t(closing->internalWinId())) return;
    QWidget* under = windowUnder(closing);
    if (!under || !under->internalWinId()) return;
    // A window the manager has not shown yet cannot take it: the server's refusal says no more.
    xcb_discard_reply(connection, xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT,
                                                              xcb_window_t(under->internalWinId()),
                                                              XCB_CURRENT_TIME)
                                      .sequence);
    xcb_flush(connection);
  }

  // Keys the server sent to a window before it was hidden reach it afterwards: they go, in the
  // order typed, to the window that has the keyboard now.
  bool forwardsLateKey(QWidget* receiver, QKeyEvent* key) {
    QWidget* gone = receiver->window();
    if (!key->spontaneous() || gone->isVisible() || !IsUsersWindow(gone)) return false;
    QWidget* active = QApplication::activeWindow();
    QWidget* under = active && active != gone && active->isVisible() ? active : windowUnder(gone);
    if (!under) return false;
    QWidget* target = under->focusWidget() ? under->focusWidget() : under;
    const std::unique_ptr<QEvent> again(key->clone());
    QApplication::sendEvent(target, again.get());
    return true;
  }

  // Looks a moment after the close, when the manager has had its turn, and again for a while,
  // in case the manager lets an ask go by.
  void look() {
    xcb_connection_t* connection = XConnection();
    QWidget* under = windowUnder();
    if (!connection || !under || ++looked_ > kLooks ||
        KeyboardOnServer(connection) != Keyboard::Nobody) {
      looks_.stop();
      return;
    }
    under->activateWindow();
  }

  QTimer looks_;
  int looked_ = 0;
  QList<QPointer<QWidget>> under_;
  QList<QPointer<QWidget>> recent_;
};

}  // namespace

void InstallWindowOrderRule(QApplication& app) {
  if (XConnection()) InstallApplicationRule<WindowOrderRule>(app);
}

void ToggleFullScreen(QWidget* window) {
  const bool full = !(window->windowState() & Qt::WindowFullScreen);
  if (full) WriteOwnerHint(window, nullptr);
  window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
  if (!full) WriteOwnerHint(window, OwnerOf(window));
}
