#pragma once
// Qt's own dialogs (print, file, message boxes) in Italian: Qt's Italian catalogue, and the
// few texts of the print dialog that the catalogue lacks.
class QCoreApplication;

// Installs both for the whole program; the catalogue is skipped where it is not installed.
void InstallItalianQtTexts(QCoreApplication& app);
