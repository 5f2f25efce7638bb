#include "shell/desktop_platform.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>

namespace {

QProcessEnvironment Environment(const QStringList& variables) {
  QProcessEnvironment environment;
  for (const QString& variable : variables)
    environment.insert(variable.section(QLatin1Char('='), 0, 0),
                       variable.section(QLatin1Char('='), 1));
  return environment;
}

// Where the compositor does not place the program's dialogs over their owners nor keep a modal
// window's keyboard, the program runs through the desktop's X server; on KDE's natively.
TEST(DesktopPlatform, GoesThroughTheXServerOnAWaylandDesktopOtherThanKdes) {
  const QStringList session = {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0",
                               "XDG_SESSION_TYPE=wayland"};
  struct Case {
    QStringList more;
    QStringList arguments;
    QByteArray platform;
  };
  const Case cases[] = {
      {{"XDG_CURRENT_DESKTOP=GNOME"}, {}, "xcb;wayland"},
      {{"XDG_CURRENT_DESKTOP=ubuntu:GNOME"}, {}, "xcb;wayland"},
      {{"XDG_CURRENT_DESKTOP=sway"}, {}, "xcb;wayland"},
      {{}, {}, "xcb;wayland"},
      {{"XDG_CURRENT_DESKTOP=KDE"}, {}, ""},
      {{"XDG_CURRENT_DESKTOP=kde"}, {}, ""},
      // The user's own choice.
      {{"XDG_CURRENT_DESKTOP=GNOME", "QT_QPA_PLATFORM=wayland"}, {}, ""},
      {{"XDG_CURRENT_DESKTOP=GNOME", "QT_QPA_PLATFORM=xcb"}, {}, ""},
      {{"XDG_CURRENT_DESKTOP=GNOME"}, {"-platform", "wayland"}, ""},
      {{"XDG_CURRENT_DESKTOP=GNOME"}, {"--platform", "wayland"}, ""},
      // An empty QT_QPA_PLATFORM names nothing.
      {{"XDG_CURRENT_DESKTOP=GNOME", "QT_QPA_PLATFORM="}, {}, "xcb;wayland"},
      // No X server to go through.
      {{"XDG_CURRENT_DESKTOP=GNOME", "DISPLAY="}, {}, ""},
  };
  for (const Case& c : cases) {
    const QProcessEnvironment environment = Environment(session + c.more);
    EXPECT_EQ(DesktopPlatform(environment, c.arguments), c.platform)
        << c.more.join(' ').toStdString() << " " << c.arguments.join(' ').toStdString();
  }
  // A Wayland session without a compositor's name, and a compositor named in a session that says
  // nothing: the toolkit goes to Wayland in both.
  EXPECT_EQ(DesktopPlatform(Environment({"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}), {}),
            "xcb;wayland");
  EXPECT_EQ(DesktopPlatform(Environment({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}), {}),
            "xcb;wayland");
  // An X session.
  EXPECT_EQ(
      DesktopPlatform(
          Environment({"XDG_SESSION_TYPE=x11", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=GNOME"}), {}),
      "");
}

}  // namespace
