// Developer tool: renders windows into PNG files, to look at a window without a display.
// Usage: movira-screens [--schermo] OUTDIR frmAvvio frmPassword ...
// With --schermo the windows open on the display there is (a virtual desktop with a window
// manager, say) and each picture is the whole screen, the window manager's frame included.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "common/program_folder.h"
#include "common/runtime_folder.h"
#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/document_output.h"
#include "common/ui/report_print.h"
#include "common/ui/windows.h"
#include "planner/frm_stampa_planning.h"
#include "quotes/frm_anteprima_prev.h"
#include "quotes/frm_crea_pdf_prev.h"
#include "quotes/frm_stampa_prev.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"
#include "transport_docs/frm_anteprima_ddt.h"
#include "transport_docs/frm_crea_pdf_ddt.h"
#include "transport_docs/frm_stampa_ddt.h"

namespace {

template <class W>
std::unique_ptr<QWidget> OwnedBy(const char* owner) {
  return std::make_unique<W>(FindModuleWindow(QString::fromUtf8(owner)));
}

// On-demand windows worth looking at on their own.
std::unique_ptr<QWidget> MakeOnDemand(const QString& name) {
  static const std::map<QString, std::function<std::unique_ptr<QWidget>()>> kWindows = {
      {"frmStampaPlanning", [] { return OwnedBy<TfrmStampaPlanning>("frmPlanning"); }},
      {"frmAnteprimaPlanning", [] { return OwnedBy<TfrmAnteprimaPlanning>("frmPlanning"); }},
      {"frmStampaPrev", [] { return OwnedBy<TfrmStampaPrev>("frmPreventivi"); }},
      {"frmAnteprimaPrev", [] { return OwnedBy<TfrmAnteprimaPrev>("frmPreventivi"); }},
      {"frmCrea_PDF_Prev", [] { return OwnedBy<TfrmCrea_PDF_Prev>("frmPreventivi"); }},
      {"frmStampaDDT", [] { return OwnedBy<TfrmStampaDDT>("frmDDT"); }},
      {"frmAnteprimaDDT", [] { return OwnedBy<TfrmAnteprimaDDT>("frmDDT"); }},
      {"frmCrea_PDF_DDT", [] { return OwnedBy<TfrmCrea_PDF_DDT>("frmDDT"); }},
      // The preview of the planner's year sheet, as the empty board prints it.
      {"frmAnteprima",
       [] { return std::make_unique<ReportPreview>(FillDocument(kPlannerYearSheet).prepare()); }},
  };
  if (name == QLatin1String("frmSplash")) return std::make_unique<TfrmSplash>(nullptr);
  if (name == QLatin1String("frmGuida")) {
    auto help = std::make_unique<TfrmGuida>(nullptr);
    help->lblTitolo->setText(QString::fromUtf8(HelpTopics::Avvio.title));
    help->txtGuida->setPlainText(HelpText(HelpTopics::Avvio));
    return help;
  }
  const auto made = kWindows.find(name);
  return made == kWindows.end() ? nullptr : made->second();
}

// Lets the window manager place and frame the window before the screen is taken.
void Settle() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

int main(int argc, char** argv) {
  const bool onScreen = argc > 1 && qstrcmp(argv[1], "--schermo") == 0;
  if (!onScreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  RuntimeFolderForRun runtime;
  QApplication app(argc, argv);
  const int first = onScreen ? 2 : 1;
  if (argc < first + 2) {
    qWarning("uso: movira-screens [--schermo] CARTELLA finestra...");
    return 2;
  }
  QTemporaryDir folder;
  SetProgramFolder(folder.path());
  PrepareApplication(app);
  CreateWindowSet();
  const QString out = QString::fromLocal8Bit(argv[first]);
  QDir().mkpath(out);
  int rc = 0;
  for (int i = first + 1; i < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QWidget> onDemand = MakeOnDemand(name);
    QWidget* w = onDemand ? onDemand.get() : FindModuleWindow(name);
    if (!w) {
      qWarning("finestra sconosciuta: %s", argv[i]);
      rc = 1;
      continue;
    }
    const QString file = out + QLatin1Char('/') + name + QStringLiteral(".png");
    if (onScreen) {
      w->show();
      w->raise();
      w->activateWindow();
      Settle();
      w->screen()->grabWindow(0).save(file);
    } else {
      if (w->windowState() & Qt::WindowMaximized) {
        w->setWindowState(Qt::WindowNoState);
        w->resize(1280, 800);
      }
      w->show();
      QApplication::processEvents();
      w->grab().save(file);
    }
    w->hide();
  }
  DestroyWindowSet();
  return rc;
}
