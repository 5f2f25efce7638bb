#include "common/ui/modal_keyboard.h"

// The toolkit drops the keys that reach a window a modal window blocks before any event filter
// sees them; only its window-system events, in its private headers, show them.
#include <qpa/qwindowsysteminterface_p.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "common/ui/windows.h"
#include "common/ui/x_server.h"

namespace {

QWidget* OwnerOf(const QWidget* window) {
  return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// Whether the modal window keeps the keyboard from `window`: every window but its own, or, for a
// window-modal one, the windows it belongs to.
bool BlockedBy(const QWidget* window, const QWidget* modal) {
  for (const QWidget* own = window; own; own = OwnerOf(own))
    if (own == modal) return false;
  if (modal->windowModality() != Qt::WindowModal) return true;
  for (const QWidget* owner = OwnerOf(modal); owner; owner = OwnerOf(owner))
    if (owner == window) return true;
  return false;
}

// The program's window shown in `handle`.
QWidget* WidgetOf(const QWindow* handle) {
  if (!handle) return nullptr;
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto found = std::find_if(windows.begin(), windows.end(), [handle](const QWidget* w) {
    return w->windowHandle() == handle;
  });
  return found == windows.end() ? nullptr : *found;
}

// The modal window that keeps the keyboard from the user's window `window`; none when nothing
// blocks it.
QWidget* ModalOver(const QWidget* window) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && window && IsUsersWindow(window) && BlockedBy(window, modal) ? modal : nullptr;
}

// Keys the window system sends to a window that a modal window blocks go to the modal window,
// whose focus widget takes them; its shortcuts are looked up as the toolkit looks them up for
// any key of its own.
class BlockedWindowKeys final : public QWindowSystemEventHandler {
 public:
  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
    if (event->type == QWindowSystemInterfacePrivate::Key) {
      auto* key = static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(event);
      const QWindow* sent = key->nullWindow() ? QGuiApplication::focusWindow() : key->window.data();
      const QWidget* modal = ModalOver(WidgetOf(sent));
      if (modal && modal->windowHandle()) {
        key->window = modal->windowHandle();
        key->flags &= ~QWindowSystemInterfacePrivate::WindowSystemEvent::NullWindow;
      }
    }
    return QWindowSystemEventHandler::sendEvent(event);
  }
};

class ModalKeyboardRule final : public QObject {
 public:
  ModalKeyboardRule(QObject* parent, bool offX) : QObject(parent), offX_(offX) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalKeyboardRule::focusMoved);
  }

  // Installed off X only.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::InputMethod:
      case QEvent::InputMethodQuery:
        // What the input method writes, or asks of the field it writes to, is the modal
        // window's.
        if (QWidget* modal = ModalOver(widget->window())) {
          QCoreApplication::sendEvent(modal->focusWidget() ? modal->focusWidget() : modal, event);
          return true;
        }
        return false;
      case QEvent::Hide:
        // The toolkit leaves no window active when the active modal window closes, waiting for
        // the compositor to name one; it may have given the keyboard to another long before.
        if (widget->isWindow() && widget->isModal() && !event->spontaneous())
          QTimer::singleShot(0, this, &ModalKeyboardRule::activeAsTheCompositorHasIt);
        return false;
      default:
        return false;
    }
  }

 private:
  // The compositor gave the keyboard to a window that a modal window blocks: the modal window
  // takes it back, and comes over its owner again. (On X the toolkit hands it on itself.)
  void focusMoved(QWindow* focused) {
    QWidget* modal = ModalOver(WidgetOf(focused));
    if (!modal) return;
    if (offX_) QApplication::setActiveWindow(modal);
    modal->raise();
    modal->activateWindow();
  }

  // With no active window, the one with the compositor's keyboard is the active one, or the
  // modal window that blocks it.
  static void activeAsTheCompositorHasIt() {
    if (QApplication::activeWindow() || QApplication::activePopupWidget()) return;
    QWidget* focused = WidgetOf(QGuiApplication::focusWindow());
    if (!focused || !focused->isVisible()) return;
    QWidget* modal = ModalOver(focused);
    QApplication::setActiveWindow(modal ? modal : focused);
  }

  const bool offX_;
};

}  // namespace

void InstallModalKeyboardRule(QApplication& app) {
  static QPointer<ModalKeyboardRule> rule;
  if (rule) return;
  const bool offX = !XConnection();
  rule = new ModalKeyboardRule(&app, offX);
  if (!offX) return;
  // It follows the focus window alone on X: no filter on every event of the application there.
  app.installEventFilter(rule);
  static BlockedWindowKeys keys;  // as long as the run
  QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&keys);
}
