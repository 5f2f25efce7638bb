#pragma once
// The buttons of the program's windows. Enter presses the focused button, as Space does, and
// the focus that Enter moves shows as after Tab; no button stands as a dialog's default, since
// Enter in a field follows the window's own rules and presses no button. Qt's own dialogs
// (message boxes, the file and print dialogs) keep their default button and their keys.
class QApplication;

// Installs the rule for every window of the application; before the first window is made.
void InstallCommandButtonRule(QApplication& app);
