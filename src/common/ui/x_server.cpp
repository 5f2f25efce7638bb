/*
 * Asks the X server over the connection Qt already holds, waiting for each reply, and turns a
 * failed request into an empty value. Replies live in an Answer, which frees them on return, so
 * results are copied out first. The functions taking a connection use it unchecked: test
 * XConnection() for null before calling them, as WriteOwnerHint does.
 */
#include "common/ui/x_server.h"

#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <cstring>

xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t NamedAtom(xcb_connection_t* connection, const char* name) {
  static QHash<QByteArray, xcb_atom_t> known;
  const QByteArray key(name);
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return found.value();
  Answer<xcb_intern_atom_reply_t> atom;
  atom.reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), &atom.error);
  const xcb_atom_t value = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
  // A failed request is not kept, so the next call asks again.
  if (value != XCB_ATOM_NONE) known.insert(key, value);
  return value;
}

std::optional<QList<uint32_t>> Property(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t name, xcb_atom_t type, uint32_t count) {
  Answer<xcb_get_property_reply_t> property;
  property.reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, name, type, 0, count), &property.error);
  // A missing property comes back with format 0, and one of another type without its values; both
  // end here.
  if (!property || property->format != 32 || property->type != type) return std::nullopt;
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(property.reply));
  // The length is in bytes: 8 make two values.
  const int length = xcb_get_property_value_length(property.reply) / 4;
  return QList<uint32_t>(values, values + length);
}

std::optional<xcb_window_t> ActiveWindowNamed(xcb_connection_t* connection) {
  const auto named = Property(connection, RootOf(connection),
                              NamedAtom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 1);
  if (!named) return std::nullopt;
  return named->value(0, XCB_NONE);
}

xcb_window_t InputFocus(xcb_connection_t* connection) {
  Answer<xcb_get_input_focus_reply_t> focus;
  focus.reply =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), &focus.error);
  return focus ? focus->focus : xcb_window_t(XCB_NONE);
}

// The bits outside the mask are the connection's own: with base 0x4600000 and mask 0x1fffff,
// window 0x4600007 reduces to 0x4600000 and matches.
bool MadeByProgram(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  return window != XCB_NONE && (window & ~setup->resource_id_mask) ==
                                   (setup->resource_id_base & ~setup->resource_id_mask);
}

void WriteOwnerHint(QWidget* window, const QWidget* owner) {
  xcb_connection_t* connection = XConnection();
  // The handle is tested before winId(), which would otherwise create the native window.
  if (!connection || !window->windowHandle()) return;
  const auto id = xcb_window_t(window->winId());
  if (owner && owner->windowHandle()) {
    const auto ownerId = xcb_window_t(owner->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
  } else {
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
  }
  // xcb only queues the change; without the flush it could wait unsent.
  xcb_flush(connection);
}
