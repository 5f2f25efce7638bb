#pragma once
// Start-up: the application's settings, and the window set whose module windows live from
// start-up to exit.
class QApplication;

// Italian texts in Qt's own dialogs, the font families the windows are designed in, the
// program-wide date and number format, no implicit quit when windows hide, and the busy
// pointer while a command waits for an archive that another desk holds.
void PrepareApplication(QApplication& app);

// Declares the 18 module windows (the login window first). Each is made, hidden, when it is
// first reached by name, so it exists for every window that uses it while start-up builds
// only the login window.
void CreateWindowSet();
// Destroys the windows made, in reverse order (tests make a fresh set for each case).
void DestroyWindowSet();
