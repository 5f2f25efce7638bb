// A keyboard and a mouse for tests on GNOME's compositor, through its remote-desktop interface on
// the session bus: what it types and clicks reaches the windows through the compositor, as a
// user's input does. It reads the fake-input client's commands from its standard input and
// answers "ok" on its standard output once the compositor has taken each:
//   move X Y    the pointer to that point of the screen
//   click       the left button pressed and released
//   key CODE    the key of that evdev code pressed and released
//   type TEXT   the letters, digits and blanks of TEXT, key by key (capitals with Shift)
// A session without a screen stream moves the pointer by steps only: it is taken to the screen's
// top-left corner first, where the compositor stops it, and from there to the point.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr uint kLeftButton = 0x110;
constexpr uint kShift = 42;
const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

// The evdev code of a character on a US keyboard; 0 for none.
uint CodeOf(QChar c) {
  static const QString letters = QStringLiteral("qwertyuiopasdfghjklzxcvbnm");
  static const uint letterCodes[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                                     33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
  const int letter = letters.indexOf(c.toLower());
  if (letter >= 0) return letterCodes[letter];
  if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return c.unicode() - '1' + 2;
  if (c == QLatin1Char('0')) return 11;
  if (c == QLatin1Char(' ')) return 57;
  return 0;
}

class Session {
 public:
  bool Start() {
    QDBusInterface desktop(kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService,
                           QDBusConnection::sessionBus());
    const QDBusReply<QDBusObjectPath> path = desktop.call(QStringLiteral("CreateSession"));
    if (!path.isValid()) {
      std::fprintf(stderr, "no remote-desktop session: %s\n", qPrintable(path.error().message()));
      return false;
    }
    session_ =
        new QDBusInterface(kService, path.value().path(), kService + QStringLiteral(".Session"),
                           QDBusConnection::sessionBus(), qApp);
    // The first key of a new keyboard only tells the X server of its keymap: a Shift, which
    // types nothing, is that key.
    return Call(QStringLiteral("Start")) && Key(kShift, true) && Key(kShift, false);
  }

  bool Run(const QString& line) {
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    if (command == QLatin1String("move")) {
      bool x = false, y = false;
      const double toX = rest.section(QLatin1Char(' '), 0, 0).toDouble(&x);
      const double toY = rest.section(QLatin1Char(' '), 1, 1).toDouble(&y);
      return x && y && Call(QStringLiteral("NotifyPointerMotionRelative"), -10000.0, -10000.0) &&
             Call(QStringLiteral("NotifyPointerMotionRelative"), toX, toY);
    }
    if (command == QLatin1String("click"))
      return Call(QStringLiteral("NotifyPointerButton"), int(kLeftButton), true) &&
             Call(QStringLiteral("NotifyPointerButton"), int(kLeftButton), false);
    if (command == QLatin1String("key")) {
      bool ok = false;
      const uint code = rest.toUInt(&ok);
      return ok && Key(code, true) && Key(code, false);
    }
    if (command == QLatin1String("type")) {
      for (const QChar c : rest) {
        const uint code = CodeOf(c);
        const bool shift = c.isUpper();
        if (!code || (shift && !Key(kShift, true)) || !Key(code, true) || !Key(code, false) ||
            (shift && !Key(kShift, false)))
          return false;
      }
      return true;
    }
    return false;
  }

 private:
  bool Key(uint code, bool pressed) {
    return Call(QStringLiteral("NotifyKeyboardKeycode"), code, pressed);
  }
  // Each event on its own, as a hand makes them: the compositor has it before the next.
  template <class... Arguments>
  bool Call(const QString& method, Arguments... arguments) {
    const QDBusMessage reply = session_->call(method, QVariant::fromValue(arguments)...);
    if (reply.type() == QDBusMessage::ErrorMessage) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(method), qPrintable(reply.errorMessage()));
      return false;
    }
    QThread::msleep(20);
    return true;
  }

  QDBusInterface* session_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Session session;
  if (!session.Start()) return 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    const bool done = session.Run(QString::fromStdString(line).trimmed());
    std::printf("%s\n", done ? "ok" : "failed");
    std::fflush(stdout);
  }
  return 0;
}
