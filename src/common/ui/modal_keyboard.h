#pragma once
// The keyboard while a modal window of the program waits. A window that the modal window blocks
// never keeps the keyboard: on Wayland the compositor gives it to a window clicked behind the
// modal one, which then asks for it back. KDE's compositor gives it back a moment later; sway
// does not (it marks the modal window urgent). Meanwhile, and off X only:
// - the modal window is the application's active window, so its own shortcuts are those in force;
// - the keys the compositor sends to the blocked window, which the toolkit would drop, and the
//   text an input method sends there, go to the modal window's focus widget, as on X;
// - once the modal window closes, the window that has the compositor's keyboard is the active
//   one again.
// On X the window manager and the toolkit hand the keyboard to the modal window themselves.
class QApplication;

// Installs the rule for every window of the application, once for the run.
void InstallModalKeyboardRule(QApplication& app);
