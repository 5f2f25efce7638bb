#pragma once
// Where each window stands, as the X server has it. A window manager that puts a new window in a
// frame of its own and then moves the frame (openbox does) may leave the toolkit believing the
// window stands at the frame's first place, often the screen's corner: lists, menus and message
// boxes then open far from their owners, and dragging the caption makes the window jump. The
// place is read from the server whenever the window or any frame around it is placed or moved,
// and the toolkit is told where the window truly is. A window that opens over another stands
// centred on it, frames and all, with the frame the window manager says it gives.
#include <QMargins>

class QApplication;
class QGuiApplication;
class QWidget;

// Keeps every window's place true for the whole run; nothing on a desktop other than X11.
void KeepWindowPlacesTrue(QGuiApplication& app);

// The frame the window manager puts around the window, as the manager tells it; a window not yet
// on the screen asks the manager what it will get, and where the manager cannot tell, gets the
// frame of its nearest owner that the manager frames. None for a window that asks for no frame,
// without a window manager, or off X11.
QMargins ManagerFrameOf(QWidget* window);

// Places a window: its frame, the manager's included, centred over the frame of the window that
// owns it (over the screen when it has none), and kept inside the screen's room. Placed from a
// guessed frame, it is placed again, once, as soon as the manager tells the frame it gave, if the
// guess left it more than a couple of pixels off.
void StandOverOwner(QWidget* window);

// Every dialog that nobody places, the toolkit's own among them (message boxes, print and file
// dialogs), stands over its owner as StandOverOwner places it, already when it first shows: the
// toolkit would place it from a guess of the manager's frame.
void InstallDialogPlaceRule(QApplication& app);
