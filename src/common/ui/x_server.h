#pragma once
// Questions to the X server the program's windows are on, and the few hints the program writes
// there itself. Off X11 there is no server: the questions find nothing and the hints are not
// written.
#include <xcb/xcb.h>

#include <QList>
#include <cstdint>
#include <cstdlib>
#include <optional>

class QWidget;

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

// The program's connection to the X server; none off X11.
xcb_connection_t* XConnection();
xcb_window_t RootOf(xcb_connection_t* connection);
// The atom of that name, asked of the server once for the run.
xcb_atom_t NamedAtom(xcb_connection_t* connection, const char* name);
// Up to `count` 32-bit values of a property of type `type`; none when the property is not there.
std::optional<QList<uint32_t>> Property(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t name, xcb_atom_t type, uint32_t count);

// The window the window manager names active on the root: none named is XCB_NONE; no name at
// all (no manager runs) is nullopt.
std::optional<xcb_window_t> ActiveWindowNamed(xcb_connection_t* connection);
// The window that has the keyboard on the server.
xcb_window_t InputFocus(xcb_connection_t* connection);

// Whether the program made the window, shown or gone: its number is one of those the server
// handed to this connection.
bool MadeByProgram(xcb_connection_t* connection, xcb_window_t window);

// Tells the window manager that `window` belongs to `owner` (WM_TRANSIENT_FOR), or, with no
// owner, that it stands alone.
void WriteOwnerHint(QWidget* window, const QWidget* owner);
