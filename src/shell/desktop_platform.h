#pragma once
// The windowing system the program runs on. On a Wayland desktop the compositor places every
// window and decides which one has the keyboard; KDE's places a dialog or a box centred on the
// window that asked and keeps a modal window's keyboard, GNOME's and sway's do neither (they open
// them in a corner, or lift a blocked window clicked over its modal one). There the program runs
// through the desktop's X server (XWayland), where it places its windows itself and the window
// manager keeps the modal ones. A platform the user names (QT_QPA_PLATFORM, -platform) is always
// obeyed.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>
#include <vector>

// The platform to name to the toolkit: "xcb;wayland" (the X server, Wayland when it does not
// answer) on a Wayland desktop other than KDE's that has an X server; nothing where the toolkit's
// own choice stands.
QByteArray DesktopPlatform(const QProcessEnvironment& environment, const QStringList& arguments);

// The arguments to make the application with: the program's own, and the platform above for
// this process's environment where it names one. A null pointer ends them, as it ends argv.
std::vector<char*> ApplicationArguments(int argc, char** argv);
