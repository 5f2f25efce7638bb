#pragma once
// Where each window stands, as the X server has it. A window manager that puts a new window in a
// frame of its own and then moves the frame (openbox does) may leave the toolkit believing the
// window stands at the frame's first place, often the screen's corner: lists, menus and message
// boxes then open far from their owners, and dragging the caption makes the window jump. The
// place is read from the server whenever the window or any frame around it is placed or moved,
// and the toolkit is told where the window truly is.
class QGuiApplication;

// Keeps every window's place true for the whole run; nothing on a desktop other than X11.
void KeepWindowPlacesTrue(QGuiApplication& app);
