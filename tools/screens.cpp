// Developer tool: renders module windows offscreen into PNG files, to look at a window
// without a display. Usage: movira-screens OUTDIR frmAvvio frmPassword ...
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "common/program_folder.h"
#include "common/ui/windows.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    qWarning("uso: movira-screens CARTELLA finestra...");
    return 2;
  }
  QTemporaryDir folder;
  SetProgramFolder(folder.path());
  PrepareApplication(app);
  CreateWindowSet();
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  int rc = 0;
  for (int i = 2; i < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    QWidget* w = FindModuleWindow(name);
    if (!w) {
      qWarning("finestra sconosciuta: %s", argv[i]);
      rc = 1;
      continue;
    }
    if (w->windowState() & Qt::WindowMaximized) {
      w->setWindowState(Qt::WindowNoState);
      w->resize(1280, 800);
    }
    w->show();
    QApplication::processEvents();
    w->grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    w->hide();
  }
  DestroyWindowSet();
  return rc;
}
