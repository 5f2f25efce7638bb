#pragma once
// Components of the shared dialogs, placed as their designs lay them out.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// An edit field of the dialogs at a position, in a font of the design (size in pixels).
QLineEdit* MakeDialogField(QWidget* parent, const QString& objectName, const QString& family,
                           int pixels, bool bold, int x, int y, int width, int height);
// A push button of the dialogs; Enter presses it only when it has the focus.
QPushButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& text,
                              int x, int y, int width, int height);
QPushButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& text,
                              const QRect& place);
// A static text of the dialogs, wrapped within its width.
QLabel* MakeDialogText(QWidget* parent, const QString& objectName, const QString& text, int x,
                       int y, int width, int height);
