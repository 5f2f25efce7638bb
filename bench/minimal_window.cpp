// One empty window, started the way the program starts: the yardstick for its start-up time.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  QApplication app(argc, argv);
  QWidget window;
  window.show();
  if (qEnvironmentVariableIsSet("MOVIRA_EXIT_WHEN_SHOWN"))
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
