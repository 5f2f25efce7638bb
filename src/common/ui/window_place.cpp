#include "common/ui/window_place.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>

#include "common/ui/application_rule.h"
#include "common/ui/x_server.h"

namespace {

// The names the frame questions use.
struct FrameAtoms {
  xcb_atom_t extents, question, managerCheck, supported;
};

const FrameAtoms& FrameAtomsOf(xcb_connection_t* connection) {
  static const FrameAtoms atoms{NamedAtom(connection, "_NET_FRAME_EXTENTS"),
                                NamedAtom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
                                NamedAtom(connection, "_NET_SUPPORTING_WM_CHECK"),
                                NamedAtom(connection, "_NET_SUPPORTED")};
  return atoms;
}

// The window manager's own window, as it names it on the root; none when no manager runs.
xcb_window_t ManagerWindow(xcb_connection_t* connection, xcb_window_t root,
                           const FrameAtoms& atoms) {
  const auto check = Property(connection, root, atoms.managerCheck, XCB_ATOM_WINDOW, 1);
  return check && check->size() == 1 ? xcb_window_t(check->at(0)) : xcb_window_t(XCB_NONE);
}

// The frame the manager has told of the window (left, right, top, bottom on the server), in
// the window's pixels.
std::optional<QMargins> ToldFrameOf(xcb_connection_t* connection, QWidget* window) {
  const auto told = Property(connection, xcb_window_t(window->winId()),
                             FrameAtomsOf(connection).extents, XCB_ATOM_CARDINAL, 4);
  if (!told || told->size() != 4) return std::nullopt;
  const qreal ratio = window->devicePixelRatio();
  return QMargins(qRound(told->at(0) / ratio), qRound(told->at(2) / ratio),
                  qRound(told->at(1) / ratio), qRound(told->at(3) / ratio));
}

// The frame the manager says it will give a window still to come. A manager that offers the
// question answers within a few round trips; one that did not answer in time (some answer only
// once the window is on the screen) is not asked again, so later windows do not wait for it.
std::optional<QMargins> AnsweredFrameOf(xcb_connection_t* connection, QWidget* window,
                                        xcb_window_t manager) {
  static xcb_window_t silent = XCB_NONE;
  if (manager == silent) return std::nullopt;
  const xcb_window_t root = RootOf(connection);
  const FrameAtoms& atoms = FrameAtomsOf(connection);
  const auto supported = Property(connection, root, atoms.supported, XCB_ATOM_ATOM, 4096);
  if (!supported || !supported->contains(atoms.question)) return std::nullopt;
  const auto id = xcb_window_t(window->winId());
  xcb_client_message_event_t ask;
  std::memset(&ask, 0, sizeof ask);
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = id;
  ask.type = atoms.question;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(connection);
  QElapsedTimer waited;
  waited.start();
  do {
    if (const auto told = ToldFrameOf(connection, window)) return told;
    QThread::usleep(500);
  } while (waited.elapsed() < 300);
  silent = manager;
  return std::nullopt;
}

QWidget* OwnerOf(const QWidget* window) {
  return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// The program draws its own caption on such a window and asks the manager for no frame.
bool Frameless(const QWidget* window) {
  return window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The frame a window gets, and whether the manager said so or it is a guess.
struct Frame {
  QMargins margins;
  bool guessed = false;
};

// Where the manager cannot tell the frame of a window still to come, the frame it told of the
// nearest owner it frames stands in: the same manager decorates them alike. A frameless owner's
// (empty) frame says nothing of a framed window's.
Frame FrameAround(QWidget* window) {
  xcb_connection_t* connection = XConnection();
  if (!connection || !window->windowHandle()) return {};  // never on the screen: no frame
  if (const auto told = ToldFrameOf(connection, window)) return {*told};
  if (Frameless(window)) return {};
  const xcb_window_t manager =
      ManagerWindow(connection, RootOf(connection), FrameAtomsOf(connection));
  if (manager == XCB_NONE) return {};
  if (const auto answered = AnsweredFrameOf(connection, window, manager)) return {*answered};
  for (QWidget* owner = OwnerOf(window); owner; owner = OwnerOf(owner)) {
    if (Frameless(owner) || !owner->windowHandle()) continue;
    if (const auto told = ToldFrameOf(connection, owner)) return {*told, true};
  }
  return {QMargins(), true};
}

// A window placed from a guess of its frame, with the size it was placed at. A manager that
// takes the window on while the server still has the size it was created at (fluxbox, on a
// busy machine) gives it that size for a moment and tells it so: the window is centred again
// for the size it keeps, not for that passing one.
struct GuessedPlace {
  QPointer<QWidget> window;
  QSize size;
};

// Windows placed from a guess of their frame: each is placed again, once, when the manager
// tells the frame it gave, if the guess put it off.
QHash<xcb_window_t, GuessedPlace>& PlacedFromAGuess() {
  static QHash<xcb_window_t, GuessedPlace> placed;
  return placed;
}

// The room a window has on the screen of its owner (its own when it has none).
std::optional<QRect> RoomOf(QWidget* window) {
  const QWidget* owner = OwnerOf(window);
  const QScreen* screen = (owner ? owner : window)->screen();
  if (!screen) return std::nullopt;
  return screen->availableGeometry();
}

// Where the window's client area, `size` large, goes so that its frame, `margins` around it,
// stands centred over the frame of the window that owns it (over the screen when it has none),
// kept inside the screen's room.
std::optional<QPoint> ClientPlaceOverOwner(QWidget* window, const QSize& size,
                                           const QMargins& margins) {
  const auto room = RoomOf(window);
  if (!room) return std::nullopt;
  QWidget* owner = OwnerOf(window);
  const QRect over = owner ? owner->geometry().marginsAdded(FrameAround(owner).margins) : *room;
  QRect frame(QPoint(), size.grownBy(margins));
  frame.moveCenter(over.center());
  frame.moveLeft(std::clamp(frame.left(), room->left(),
                            std::max(room->left(), room->right() + 1 - frame.width())));
  frame.moveTop(std::clamp(frame.top(), room->top(),
                           std::max(room->top(), room->bottom() + 1 - frame.height())));
  return frame.topLeft() + QPoint(margins.left(), margins.top());
}

// The toolkit reads a window's place as its frame's, from the frame it knows of, none before
// the window was first on the screen: the client area is moved by as much as it is off.
void MoveClientTo(QWidget* window, const QPoint& client) {
  window->move(client - (window->geometry().topLeft() - window->pos()));
}

class PlaceKeeper final : public QAbstractNativeEventFilter {
 public:
  explicit PlaceKeeper(xcb_connection_t* connection)
      : connection_(connection), root_(RootOf(connection)) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
      case XCB_REPARENT_NOTIFY: {
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (reparent->event == reparent->window && ours(reparent->window)) {
          watchFramesAround(reparent->window, reparent->parent);
          askAbout(reparent->window);
        }
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (configure->event != configure->window) break;
        const auto frame = frames_.constFind(configure->window);
        if (frame != frames_.constEnd()) {
          for (xcb_window_t window : frame.value()) askAbout(window);
        } else if (ours(configure->window)) {
          askAbout(configure->window);
        }
        break;
      }
      case XCB_MAP_NOTIFY: {
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (map->event == map->window && ours(map->window)) askAbout(map->window);
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (PlacedFromAGuess().contains(property->window) &&
            property->atom == FrameAtomsOf(connection_).extents)
          askAbout(property->window);
        break;
      }
      case XCB_DESTROY_NOTIFY: {
        const auto* destroy = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        if (destroy->event == destroy->window) forget(destroy->window);
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  // A top-level window of this program that the window manager places: not a list, menu or
  // tip, which the toolkit places itself and no manager frames.
  QWindow* ours(xcb_window_t id) const {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (!window->handle() || xcb_window_t(window->winId()) != id) continue;
      const Qt::WindowType type = window->type();
      return type == Qt::Popup || type == Qt::ToolTip ? nullptr : window;
    }
    return nullptr;
  }

  // Every window between ours and the root: a manager may frame a window more than once, and
  // moving any of them moves ours without a word to it.
  void watchFramesAround(xcb_window_t window, xcb_window_t parent) {
    leaveFrames(window);
    for (int depth = 0; parent != XCB_NONE && parent != root_ && depth < 8; ++depth) {
      if (!frames_.contains(parent)) {
        // Each program has its own wishes on a window; this one asks only to hear of moves.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        const xcb_void_cookie_t asked =
            xcb_change_window_attributes_checked(connection_, parent, XCB_CW_EVENT_MASK, &mask);
        xcb_discard_reply(connection_, asked.sequence);  // a frame already gone says nothing
      }
      frames_[parent].insert(window);
      Answer<xcb_query_tree_reply_t> tree;
      tree.reply =
          xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), &tree.error);
      if (!tree) break;
      parent = tree->parent;
    }
  }

  void forget(xcb_window_t window) {
    frames_.remove(window);
    told_.remove(window);
    PlacedFromAGuess().remove(window);
    leaveFrames(window);
  }

  // The frames that held the window no longer do; a frame left holding none is forgotten.
  void leaveFrames(xcb_window_t window) {
    for (auto it = frames_.begin(); it != frames_.end();) {
      it.value().remove(window);
      it = it.value().isEmpty() ? frames_.erase(it) : std::next(it);
    }
  }

  // Once the events that came with this one are handled, the server is asked.
  void askAbout(xcb_window_t window) {
    if (asking_.contains(window)) return;
    asking_.insert(window);
    QTimer::singleShot(0, [this, window] {
      asking_.remove(window);
      compare(window);
    });
  }

  void compare(xcb_window_t id) {
    QWindow* window = ours(id);
    if (!window || !window->isVisible()) return;
    Answer<xcb_get_geometry_reply_t> size;
    size.reply =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), &size.error);
    Answer<xcb_translate_coordinates_reply_t> place;
    place.reply = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, id, root_, 0, 0), &place.error);
    if (!size || !place) return;
    // The size too: what is sent is the whole geometry, and the manager may have resized the
    // window (maximised it) since the toolkit last heard; a told size that came late is mended
    // by the next look, which the told geometry itself brings about.
    const QRect truth(place->dst_x, place->dst_y, size->width, size->height);
    const qreal ratio = window->devicePixelRatio();
    if (placedAgain(id, truth.topLeft() / ratio)) return;  // the toolkit hears of it from the move
    const QRect shown = window->geometry();
    const QRect believed(qRound(shown.x() * ratio), qRound(shown.y() * ratio),
                         qRound(shown.width() * ratio), qRound(shown.height() * ratio));
    if (believed == truth) {
      told_.remove(id);
      return;
    }
    // Told once for each geometry: a toolkit that would not take it is not told forever.
    const auto told = told_.constFind(id);
    if (told != told_.constEnd() && told.value() == truth) return;
    told_.insert(id, truth);
    // What a window manager sends when it moves a frame: the window's place on the root.
    // Sent to this program alone, which made the window.
    xcb_configure_notify_event_t moved;
    std::memset(&moved, 0, sizeof moved);
    moved.response_type = XCB_CONFIGURE_NOTIFY;
    moved.event = id;
    moved.window = id;
    moved.above_sibling = XCB_NONE;
    moved.x = int16_t(truth.x());
    moved.y = int16_t(truth.y());
    moved.width = uint16_t(truth.width());
    moved.height = uint16_t(truth.height());
    moved.border_width = size->border_width;
    xcb_send_event(connection_, 0, id, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&moved));
    xcb_flush(connection_);
  }

  // A window placed from a guess of its frame, once the manager tells the frame it gave: where
  // the guess put it more than a couple of pixels off, it is placed again, this once. Where the
  // manager told the frame in advance there is nothing to mend, and so no jump.
  bool placedAgain(xcb_window_t id, const QPoint& client) {
    auto& placed = PlacedFromAGuess();
    const auto guessed = placed.constFind(id);
    if (guessed == placed.constEnd()) return false;
    QWidget* widget = guessed->window;
    const QSize size = guessed->size;
    if (!widget) {
      placed.erase(guessed);
      return false;
    }
    const auto told = ToldFrameOf(connection_, widget);
    if (!told) return false;  // not yet
    placed.erase(guessed);
    const auto place = ClientPlaceOverOwner(widget, size, *told);
    if (!place) return false;
    // A frame guessed a little smaller than it is may leave the screen by a pixel or two.
    const QPoint off = *place - client;
    const bool inside = RoomOf(widget)->contains(QRect(client, size).marginsAdded(*told));
    if (std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2 && (inside || off.isNull())) return false;
    // As the first placing left it: a dialog shown again is placed again.
    const bool moved = widget->testAttribute(Qt::WA_Moved);
    MoveClientTo(widget, *place);
    widget->setAttribute(Qt::WA_Moved, moved);
    return true;
  }

  xcb_connection_t* const connection_;
  const xcb_window_t root_;
  QHash<xcb_window_t, QSet<xcb_window_t>> frames_;  // frame -> the windows of ours inside it
  QHash<xcb_window_t, QRect> told_;                 // the last geometry the toolkit was told
  QSet<xcb_window_t> asking_;
};

// Delivers the show to the dialog first, the dialog's own placing included (a message box takes
// its size only then), and then stands the dialog over its owner unless something in that show
// placed it on purpose.
class DialogPlaceRule final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || showing_.contains(dialog) ||
        dialog->testAttribute(Qt::WA_Moved) ||
        (dialog->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
      return false;
    showing_.insert(dialog);
    const QPointer<QDialog> shown(dialog);
    QCoreApplication::sendEvent(dialog, event);
    showing_.remove(dialog);
    if (shown && !shown->testAttribute(Qt::WA_Moved)) {
      StandOverOwner(shown);
      // As the toolkit's own placing leaves it: shown again, the dialog is placed again.
      shown->setAttribute(Qt::WA_Moved, false);
    }
    return true;
  }

 private:
  QSet<QObject*> showing_;
};

}  // namespace

QMargins ManagerFrameOf(QWidget* window) { return FrameAround(window->window()).margins; }

void StandOverOwner(QWidget* window) {
  const Frame frame = FrameAround(window);
  const auto place = ClientPlaceOverOwner(window, window->size(), frame.margins);
  if (!place) return;
  MoveClientTo(window, *place);
  // Placed again once the manager tells the frame, where it was a guess.
  const auto id = xcb_window_t(window->internalWinId());
  if (frame.guessed)
    PlacedFromAGuess().insert(id, {window, window->size()});
  else
    PlacedFromAGuess().remove(id);
}

void InstallDialogPlaceRule(QApplication& app) { InstallApplicationRule<DialogPlaceRule>(app); }

void KeepWindowPlacesTrue(QGuiApplication& app) {
  auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  static PlaceKeeper* keeper = nullptr;
  if (keeper) return;
  keeper = new PlaceKeeper(x11->connection());  // as long as the application
  app.installNativeEventFilter(keeper);
}
