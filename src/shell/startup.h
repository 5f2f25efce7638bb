#pragma once
// Start-up: the application's settings, and the window set whose module windows live from
// start-up to exit.
class QApplication;

// Italian texts in Qt's own dialogs, the font families the windows are designed in, the
// program-wide date and number format, and no implicit quit when windows hide.
void PrepareApplication(QApplication& app);

// Program-wide format: dates "dd/mm/yyyy", decimal comma.
void ApplyFormatSettings();

// Creates the 18 module windows in the designed order (the login window first), all hidden.
void CreateWindowSet();
// Destroys them in reverse order (tests create a fresh set for each case).
void DestroyWindowSet();
