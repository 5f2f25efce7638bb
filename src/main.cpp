// Movira 4.0: the rental desk's program. Start-up shows the login window, the only one
// visible when the event loop starts.
#include <QApplication>
#include <QTimer>

#include "common/program_folder.h"
#include "common/ui/windows.h"
#include "shell/desktop_platform.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // Drawing never depends on the graphics card.
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  // Kept for the application's whole life, as argv is.
  std::vector<char*> arguments = ApplicationArguments(argc, argv);
  int count = static_cast<int>(arguments.size()) - 1;
  QApplication app(count, arguments.data());

  // Archives and settings live beside the program file.
  SetProgramFolder(QCoreApplication::applicationDirPath());
  PrepareApplication(app);
  CreateWindowSet();
  FindModuleWindow(QStringLiteral("frmPassword"))->show();

  // Start-up measurement: leave as soon as the login window has been shown.
  if (qEnvironmentVariableIsSet("MOVIRA_EXIT_WHEN_SHOWN"))
    QTimer::singleShot(0, &app, &QCoreApplication::quit);

  const int rc = app.exec();
  DestroyWindowSet();
  return rc;
}
