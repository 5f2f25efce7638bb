// Developer tool: renders module windows offscreen into PNG files, to look at a window
// without a display. Usage: movira-screens OUTDIR frmAvvio frmPassword ...
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "common/program_folder.h"
#include "common/runtime_folder.h"
#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/windows.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"

namespace {
// On-demand windows worth looking at on their own.
std::unique_ptr<QWidget> MakeOnDemand(const QString& name) {
  if (name == QLatin1String("frmSplash")) return std::make_unique<TfrmSplash>(nullptr);
  if (name == QLatin1String("frmGuida")) {
    auto help = std::make_unique<TfrmGuida>(nullptr);
    help->lblTitolo->setText(QString::fromUtf8(HelpTopics::Avvio.title));
    help->txtGuida->setPlainText(HelpText(HelpTopics::Avvio));
    return help;
  }
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  RuntimeFolderForRun runtime;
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
    std::unique_ptr<QWidget> onDemand = MakeOnDemand(name);
    QWidget* w = onDemand ? onDemand.get() : FindModuleWindow(name);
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
