#include "shell/desktop_platform.h"

#include <QLatin1String>

namespace {
bool Named(const QStringList& arguments) {
  // The toolkit reads -platform, and --platform as well.
  return arguments.contains(QLatin1String("-platform")) ||
         arguments.contains(QLatin1String("--platform"));
}

// XDG_CURRENT_DESKTOP lists the desktop's names, most specific first ("ubuntu:GNOME").
bool OnKde(const QProcessEnvironment& environment) {
  const QStringList desktops =
      environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
  return desktops.contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}
}  // namespace

QByteArray DesktopPlatform(const QProcessEnvironment& environment, const QStringList& arguments) {
  if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() || Named(arguments))
    return {};
  // The toolkit goes to Wayland wherever a compositor is named or the session says it is one.
  const bool wayland =
      !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
      environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
  const bool xServer = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
  if (!wayland || !xServer || OnKde(environment)) return {};
  return QByteArrayLiteral("xcb;wayland");
}

std::vector<char*> ApplicationArguments(int argc, char** argv) {
  std::vector<char*> result(argv, argv + argc);
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  static QByteArray platform;
  platform = DesktopPlatform(QProcessEnvironment::systemEnvironment(), arguments);
  if (!platform.isEmpty()) {
    static char option[] = "-platform";
    result.push_back(option);
    result.push_back(platform.data());
  }
  result.push_back(nullptr);
  return result;
}
