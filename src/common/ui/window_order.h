#pragma once
// The program's windows over one another, as the window manager is to keep them.
// - A normal window that opens over another (the print preview and the price list, which open
//   maximised) belongs to the window under it, as a dialog does: the manager is told so
//   (WM_TRANSIENT_FOR, which the toolkit writes for dialogs alone), keeps it over that window,
//   goes back to that window when it closes and lists the two once on its taskbar.
// - When a window of the program closes while the program has the keyboard, the window under it
//   takes the keyboard again, with its focus where it was. A manager told of two closes in a row
//   (a box, then the dialog that asked; a preview, then the print dialog that opened it) may hand
//   the keyboard to the window going away, or to nobody, and leave it there: the program then
//   asks for the window under them itself, but only while none of its windows has the keyboard
//   and no other program has taken it. A closing window that has the keyboard hands it to the
//   window under it before it goes, and keys that reach it once gone are passed there too, so
//   the keys typed right after an answer are not lost.
// (A window that a modal window blocks never keeps the keyboard: modal_keyboard.h.)
class QApplication;
class QWidget;

// Installs these rules for every window of the application, on X11 only.
void InstallWindowOrderRule(QApplication& app);

// Takes the window to full screen, or back to the state it had. Full screen it stands alone:
// XFCE's manager takes no window that belongs to another to full screen.
void ToggleFullScreen(QWidget* window);
