// Developer tool: renders windows into PNG files, to look at a window without a display.
// Usage: movira-screens [--schermo] [--cartella FOLDER] [--anno YEAR] OUTDIR window...
// A window is a module window (frmAvvio), or a finder, list, export, output window or shared
// dialog opened by its editor (frmTrovaContrattiNSC, frmNumerazione); "+cerca" after a finder's
// name runs its search before the picture, "+destra" after a list's name scrolls its lines to
// their right end, "+apri" after a yearly editor's name opens the year in its year field,
// "+attendere" after a finder's name shows its wait notice. "+veicolo" after the planner's
// selection window chooses the first vehicle of its list; with "+apri" after it, the board of
// that vehicle shows on the screen. frmAnteprima, the report preview, shows the planner's year
// sheet, "+ddt" the transport document, "+fondo" the foot of the page.
// --schermo: on the display given (a desktop with its window manager), the picture is the whole
// screen with the window on it, frame and all. --cartella: the program folder to read the
// archives from (a temporary empty one otherwise). --anno: the year the yearly editors have open.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "common/program_folder.h"
#include "common/runtime_folder.h"
#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/frm_calendario.h"
#include "common/ui/dialogs/frm_carta.h"
#include "common/ui/dialogs/frm_cod_fisc.h"
#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/dialogs/frm_iban.h"
#include "common/ui/dialogs/frm_logo.h"
#include "common/ui/dialogs/frm_numerazione.h"
#include "common/ui/dialogs/frm_partita_iva.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/document_output.h"
#include "common/ui/report_print.h"
#include "common/ui/windows.h"
#include "contracts/frm_da_saldare.h"
#include "contracts/frm_exp_contratti.h"
#include "contracts/frm_imp_prenotazioni.h"
#include "contracts/frm_privacy.h"
#include "contracts/frm_stampa_contratto_nsc.h"
#include "contracts/frm_stampa_lav.h"
#include "contracts/frm_trova_contratti_nsc.h"
#include "customers/frm_exp_clienti.h"
#include "customers/frm_ricontatta.h"
#include "customers/frm_trova_clienti.h"
#include "fines/frm_exp_multe.h"
#include "fines/frm_imp_contratti_nsc.h"
#include "fines/frm_sospeso.h"
#include "fines/frm_stampa_ricorso.h"
#include "fines/frm_trova_multe.h"
#include "fleet/frm_disponibili.h"
#include "fleet/frm_exp_flotta.h"
#include "fleet/frm_trova_flotta.h"
#include "maintenance/deadline_exports.h"
#include "maintenance/deadline_lists.h"
#include "planner/frm_giorno.h"
#include "planner/frm_intervallo.h"
#include "planner/frm_riep_prenotazioni.h"
#include "planner/frm_stampa_planning.h"
#include "quotes/frm_anteprima_prev.h"
#include "quotes/frm_crea_pdf_prev.h"
#include "quotes/frm_dati_veicolo.h"
#include "quotes/frm_exp_preventivi.h"
#include "quotes/frm_sospesi.h"
#include "quotes/frm_stampa_prev.h"
#include "quotes/frm_trova_preventivi.h"
#include "rates_warehouse/frm_aliquote_iva.h"
#include "rates_warehouse/frm_dati_pneumatici.h"
#include "rates_warehouse/frm_exp_magazzino.h"
#include "rates_warehouse/frm_exp_tariffario.h"
#include "rates_warehouse/frm_importa_magazzino_doc.h"
#include "rates_warehouse/frm_listino.h"
#include "rates_warehouse/frm_sottoscorta.h"
#include "rates_warehouse/frm_trova_magazzino.h"
#include "rates_warehouse/frm_trova_tariffa.h"
#include "rates_warehouse/frm_valore_totale.h"
#include "reservations/frm_exp_prenotazioni.h"
#include "reservations/frm_riep_prenotazioni.h"
#include "reservations/frm_trova_prenotazioni.h"
#include "shell/frm_splash.h"
#include "shell/startup.h"
#include "transport_docs/ddt_document.h"
#include "transport_docs/frm_anteprima_ddt.h"
#include "transport_docs/frm_crea_pdf_ddt.h"
#include "transport_docs/frm_dati_trasporto.h"
#include "transport_docs/frm_exp_ddt.h"
#include "transport_docs/frm_sospesi_ddt.h"
#include "transport_docs/frm_stampa_ddt.h"
#include "transport_docs/frm_trova_ddt.h"

namespace {

// The finders, lists and exports, each with the editor that opens it.
struct Opened {
  const char* owner;
  std::function<std::unique_ptr<QWidget>(QWidget* owner)> make;
};
template <class W>
Opened By(const char* owner) {
  return {owner, [](QWidget* o) { return std::make_unique<W>(o); }};
}
const std::map<QString, Opened>& OpenedWindows() {
  static const std::map<QString, Opened> windows = {
      {"frmTrovaClienti", By<TfrmTrovaClienti>("frmClienti")},
      {"frmExpClienti", By<TfrmExpClienti>("frmClienti")},
      {"frmRicontatta", By<TfrmRicontatta>("frmClienti")},
      {"frmTrovaFlotta", By<TfrmTrovaFlotta>("frmFlotta")},
      {"frmExpFlotta", By<TfrmExpFlotta>("frmFlotta")},
      {"frmDisponibili", By<TfrmDisponibili>("frmFlotta")},
      {"frmTrovaContrattiNSC", By<TfrmTrovaContrattiNSC>("frmContrattiNSC")},
      {"frmExpContratti", By<TfrmExpContratti>("frmContrattiNSC")},
      {"frmDaSaldare", By<TfrmDaSaldare>("frmContrattiNSC")},
      {"frmImpPrenotazioni", By<TfrmImpPrenotazioni>("frmContrattiNSC")},
      {"frmTrovaPrenotazioni", By<TfrmTrovaPrenotazioni>("frmPrenotazioni")},
      {"frmExpPrenotazioni", By<TfrmExpPrenotazioni>("frmPrenotazioni")},
      {"frmRiepGiornalieroPren", By<TfrmRiepGiornalieroPren>("frmPrenotazioni")},
      {"frmRiepMensilePren", By<TfrmRiepMensilePren>("frmPrenotazioni")},
      {"frmRiepAnnualePren", By<TfrmRiepAnnualePren>("frmPrenotazioni")},
      {"frmRiepPrenotazioni", By<TfrmRiepPrenotazioni>("frmPlanning")},
      {"frmTrovaTariffa", By<TfrmTrovaTariffa>("frmTariffario")},
      {"frmExpTariffario", By<TfrmExpTariffario>("frmTariffario")},
      {"frmListino", By<TfrmListino>("frmTariffario")},
      {"frmTrovaMagazzino", By<TfrmTrovaMagazzino>("frmMagazzino")},
      {"frmExpMagazzino", By<TfrmExpMagazzino>("frmMagazzino")},
      {"frmSottoscorta", By<TfrmSottoscorta>("frmMagazzino")},
      {"frmValoreTotale", By<TfrmValoreTotale>("frmMagazzino")},
      {"frmDatiPneumatici", By<TfrmDatiPneumatici>("frmMagazzino")},
      {"frmAliquoteIva", By<TfrmAliquoteIva>("frmMenuTariffario")},
      {"frmImportaMagazzinoDoc", By<TfrmImportaMagazzinoDoc>("frmPreventivi")},
      {"frmTrovaMulte", By<TfrmTrovaMulte>("frmMulte")},
      {"frmExpMulte", By<TfrmExpMulte>("frmMulte")},
      {"frmSospeso", By<TfrmSospeso>("frmMulte")},
      {"frmImpContrattiNSC", By<TfrmImpContrattiNSC>("frmMulte")},
      {"frmTrovaScadenzario", By<TfrmTrovaScadenzario>("frmScadenzario")},
      {"frmExpScadenzario", By<TfrmExpScadenzario>("frmScadenzario")},
      {"frmExpGiornaliere", By<TfrmExpGiornaliere>("frmScadenzario")},
      {"frmExpMensili", By<TfrmExpMensili>("frmScadenzario")},
      {"frmExpImminenti", By<TfrmExpImminenti>("frmScadenzario")},
      {"frmConfermati", By<TfrmConfermati>("frmScadenzario")},
      {"frmNonConfermati", By<TfrmNonConfermati>("frmScadenzario")},
      {"frmDaConfermare", By<TfrmDaConfermare>("frmScadenzario")},
      {"frmTrovaPreventivi", By<TfrmTrovaPreventivi>("frmPreventivi")},
      {"frmExpPreventivi", By<TfrmExpPreventivi>("frmPreventivi")},
      {"frmSospesi", By<TfrmSospesi>("frmPreventivi")},
      {"frmTrovaDDT", By<TfrmTrovaDDT>("frmDDT")},
      {"frmExpDDT", By<TfrmExpDDT>("frmDDT")},
      {"frmSospesiDDT", By<TfrmSospesiDDT>("frmDDT")},
      {"frmGiorno", By<TfrmGiorno>("frmPlanning")},
      {"frmIntervallo", By<TfrmIntervallo>("frmPlanning")},
      {"frmStampaPlanning", By<TfrmStampaPlanning>("frmPlanning")},
      {"frmAnteprimaPlanning", By<TfrmAnteprimaPlanning>("frmPlanning")},
      {"frmStampaPrev", By<TfrmStampaPrev>("frmPreventivi")},
      {"frmAnteprimaPrev", By<TfrmAnteprimaPrev>("frmPreventivi")},
      {"frmCrea_PDF_Prev", By<TfrmCrea_PDF_Prev>("frmPreventivi")},
      {"frmStampaDDT", By<TfrmStampaDDT>("frmDDT")},
      {"frmAnteprimaDDT", By<TfrmAnteprimaDDT>("frmDDT")},
      {"frmCrea_PDF_DDT", By<TfrmCrea_PDF_DDT>("frmDDT")},
      {"frmDatiVeicolo", By<TfrmDatiVeicolo>("frmPreventivi")},
      {"frmDatiTrasporto", By<TfrmDatiTrasporto>("frmDDT")},
      {"frmStampaLav", By<TfrmStampaLav>("frmContrattiNSC")},
      {"frmStampaContrattoNSC", By<TfrmStampaContrattoNSC>("frmContrattiNSC")},
      {"frmPrivacy", By<TfrmPrivacy>("frmContrattiNSC")},
      {"frmStampaRicorso", By<TfrmStampaRicorso>("frmMulte")},
      {"frmCodFisc", By<TfrmCodFisc>("frmClienti")},
      {"frmPartitaIva", By<TfrmPartitaIva>("frmClienti")},
      {"frmCarta", By<TfrmCarta>("frmClienti")},
      {"frmIban", By<TfrmIban>("frmClienti")},
      {"frmAllegaCartella", By<TfrmAllegaCartella>("frmClienti")},
      {"frmLogo", By<TfrmLogo>("frmDDT")},
      {"frmCalendario", By<TfrmCalendario>("frmDDT")},
      // Under the longest of its callers' captions.
      {"frmNumerazione",
       {"frmDDT",
        [](QWidget* o) {
          auto w = std::make_unique<TfrmNumerazione>(o);
          w->lblMemory()->setText(QStringLiteral("ddt"));
          w->setWindowTitle(
              QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"));
          return w;
        }}},
  };
  return windows;
}

// On-demand windows worth looking at on their own.
std::unique_ptr<QWidget> MakeOnDemand(const QString& name, bool ofDdt) {
  if (name == QLatin1String("frmSplash")) return std::make_unique<TfrmSplash>(nullptr);
  if (name == QLatin1String("frmGuida")) {
    auto help = std::make_unique<TfrmGuida>(nullptr);
    help->lblTitolo->setText(QString::fromUtf8(HelpTopics::Avvio.title));
    help->txtGuida->setPlainText(HelpText(HelpTopics::Avvio));
    return help;
  }
  // The preview of the planner's year sheet, as the empty board prints it, or of the transport
  // document the empty editor shows.
  if (name == QLatin1String("frmAnteprima"))
    return std::make_unique<ReportPreview>(
        FillDocument(ofDdt ? kDdtDocument : kPlannerYearSheet).prepare());
  const auto opened = OpenedWindows().find(name);
  if (opened == OpenedWindows().end()) return nullptr;
  return opened->second.make(FindModuleWindow(QString::fromUtf8(opened->second.owner)));
}

// The yearly editors' open year, as their year panels set it.
void OpenYear(const QString& year) {
  const struct {
    const char* editor;
    const char* extension;
  } editors[] = {{"frmContrattiNSC", ".nsc"},
                 {"frmPrenotazioni", ".car"},
                 {"frmScadenzario", ".sca"},
                 {"frmPreventivi", ".pre"},
                 {"frmDDT", ".ddt"}};
  for (const auto& e : editors)
    if (auto* file =
            ModuleComponent<QLabel>(QString::fromUtf8(e.editor), QStringLiteral("lblFile")))
      file->setText(ProgramFile(year + QString::fromUtf8(e.extension)));
}

void Settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const bool onScreen = args.removeAll(QStringLiteral("--schermo")) > 0;
  if (!onScreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  QString folderGiven, year;
  for (const auto& [option, value] : {std::pair{QStringLiteral("--cartella"), &folderGiven},
                                      std::pair{QStringLiteral("--anno"), &year}}) {
    const qsizetype at = args.indexOf(option);
    if (at >= 0 && at + 1 < args.size()) {
      *value = args.at(at + 1);
      args.remove(at, 2);
    }
  }
  RuntimeFolderForRun runtime;
  QApplication app(argc, argv);
  if (args.size() < 2) {
    qWarning(
        "uso: movira-screens [--schermo] [--cartella CARTELLA] [--anno ANNO] USCITA "
        "finestra...");
    return 2;
  }
  QTemporaryDir folder;
  SetProgramFolder(folderGiven.isEmpty() ? folder.path() : QDir(folderGiven).absolutePath());
  PrepareApplication(app);
  CreateWindowSet();
  if (!year.isEmpty()) OpenYear(year);
  const QString out = args.takeFirst();
  QDir().mkpath(out);
  int rc = 0;
  for (const QString& asked : args) {
    const QStringList parts = asked.split(QLatin1Char('+'));
    const QString name = parts.first();
    const bool search = parts.contains(QLatin1String("cerca"));
    const bool toTheRight = parts.contains(QLatin1String("destra"));
    const bool toTheFoot = parts.contains(QLatin1String("fondo"));
    const bool openYear = parts.contains(QLatin1String("apri"));
    const bool waitNotice = parts.contains(QLatin1String("attendere"));
    const bool vehicle = parts.contains(QLatin1String("veicolo"));
    std::unique_ptr<QWidget> onDemand = MakeOnDemand(name, parts.contains(QLatin1String("ddt")));
    QWidget* w = onDemand ? onDemand.get() : FindModuleWindow(name);
    if (!w) {
      qWarning("finestra sconosciuta: %s", qPrintable(name));
      rc = 1;
      continue;
    }
    if (!onScreen && (w->windowState() & Qt::WindowMaximized)) {
      w->setWindowState(Qt::WindowNoState);
      w->resize(1280, 800);
    }
    // Over the hidden editor that owns it, as the editor would show it.
    if (onScreen && onDemand && !(w->windowState() & Qt::WindowMaximized)) CenterOnScreen(w);
    w->show();
    Settle(onScreen ? 1200 : 0);
    if (vehicle)
      if (auto* list = OwnComponent<QListWidget>(w, QStringLiteral("lstRecords"))) {
        list->setCurrentRow(0);
        Settle(onScreen ? 300 : 0);
      }
    // The year step's "Apri", for the form behind it.
    if (openYear)
      for (auto* button : w->findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == QLatin1String("Apri")) {
          button->click();
          Settle(onScreen ? 800 : 0);
          break;
        }
    if (waitNotice)
      if (auto* notice = OwnComponent<QLabel>(w, QStringLiteral("lblAttendere"))) {
        notice->show();
        Settle(onScreen ? 300 : 0);
      }
    if (search)
      if (auto* cerca = OwnComponent<QPushButton>(w, QStringLiteral("btnCerca"))) {
        cerca->click();
        Settle(onScreen ? 800 : 0);
      }
    if (toTheRight)
      if (auto* list = OwnComponent<QAbstractScrollArea>(w, QStringLiteral("lstRecords"))) {
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        Settle(onScreen ? 300 : 0);
      }
    if (toTheFoot)
      if (auto* pages = OwnComponent<QAbstractScrollArea>(w, QStringLiteral("scrAnteprima"))) {
        pages->verticalScrollBar()->setValue(pages->verticalScrollBar()->maximum());
        Settle(onScreen ? 300 : 0);
      }
    const QString file = out + QLatin1Char('/') + asked + QStringLiteral(".png");
    if (onScreen)
      w->screen()->grabWindow(0).save(file);
    else
      w->grab().save(file);
    w->hide();
    Settle(onScreen ? 300 : 0);
  }
  DestroyWindowSet();
  return rc;
}
