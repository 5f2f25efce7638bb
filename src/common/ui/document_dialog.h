#pragma once
// Pieces of the small document dialogs (contract print, rich-text contract, privacy notice):
// the steel-blue to white background and the title picture that tells what the dialog does.
#include <QRect>
#include <QString>

class QFrame;
class QWidget;

// The dialog's background, a gradient from steel blue at the top to white at the bottom.
void PaintDialogGradient(QWidget* dialog);
// A fixed dialog of the client size given, without title-bar buttons, on that background, with
// the program's date and number formats.
void ShapeDocumentDialog(QWidget* dialog, int width, int height);

// A white title panel named `objectName`: an icon among the pictures, a heading and a short
// explanation below it.
QFrame* MakeTitlePanel(QWidget* parent, const QString& objectName, const QRect& geometry,
                       const QString& icon, const QString& heading, const QString& explanation);
