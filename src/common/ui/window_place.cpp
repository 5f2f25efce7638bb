#include "common/ui/window_place.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace {

// A reply freed with the request's error, whatever came back.
template <typename Reply>
struct Answer {
  Reply* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  ~Answer() {
    std::free(reply);
    std::free(error);
  }
  explicit operator bool() const { return reply && !error; }
  Reply* operator->() const { return reply; }
};

class PlaceKeeper final : public QAbstractNativeEventFilter {
 public:
  explicit PlaceKeeper(xcb_connection_t* connection)
      : connection_(connection),
        root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {}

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

  xcb_connection_t* const connection_;
  const xcb_window_t root_;
  QHash<xcb_window_t, QSet<xcb_window_t>> frames_;  // frame -> the windows of ours inside it
  QHash<xcb_window_t, QRect> told_;                 // the last geometry the toolkit was told
  QSet<xcb_window_t> asking_;
};

}  // namespace

void KeepWindowPlacesTrue(QGuiApplication& app) {
  auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  static PlaceKeeper* keeper = nullptr;
  if (keeper) return;
  keeper = new PlaceKeeper(x11->connection());  // as long as the application
  app.installNativeEventFilter(keeper);
}
