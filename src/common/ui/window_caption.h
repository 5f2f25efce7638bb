#pragma once
// The caption bar and border that a window without title-bar buttons draws itself. Window
// managers such as openbox keep minimise, maximise and close on every title bar they draw,
// whatever the window asks for; so such a window asks for no frame at all and draws its caption,
// without buttons, and a thin border of its own.
#include <QMargins>

class QWidget;

// Gives `window` its own caption bar (dragging it moves the window) and border. The components
// the window places at client coordinates are moved below the caption when it is first shown.
void DrawOwnCaption(QWidget* window);
// What the caption and border add around the client area; none for a window without them.
QMargins OwnFrameMargins(const QWidget* window);
