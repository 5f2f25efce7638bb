/*
 * Walks test code through the program's windows and checks them. The module windows are looked up
 * by name among those that already exist, while the on-demand windows come from a table of
 * factories and live only for the length of their visit. One walk serves both kinds and hands each
 * window to a callback; the walk over exports is a filter on top of it. Separate helpers report
 * object names that occur more than once in a window and bring a window to the front, returning
 * their findings as text.
 */
#include "support/window_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QTest>
#include <QWidget>
#include <memory>

#include "common/program_folder.h"
#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/frm_calendario.h"
#include "common/ui/dialogs/frm_carta.h"
#include "common/ui/dialogs/frm_cod_fisc.h"
#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/dialogs/frm_iban.h"
#include "common/ui/dialogs/frm_logo.h"
#include "common/ui/dialogs/frm_numerazione.h"
#include "common/ui/dialogs/frm_partita_iva.h"
#include "common/ui/export_window.h"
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
#include "rates_warehouse/frm_giacenza.h"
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
#include "transport_docs/frm_anteprima_ddt.h"
#include "transport_docs/frm_crea_pdf_ddt.h"
#include "transport_docs/frm_dati_trasporto.h"
#include "transport_docs/frm_exp_ddt.h"
#include "transport_docs/frm_sospesi_ddt.h"
#include "transport_docs/frm_stampa_ddt.h"
#include "transport_docs/frm_trova_ddt.h"

namespace {

// Climbs from the object through its parents and prepends each one, so the path reads from the
// outside in. The window itself is left out. An object without a name appears under its class
// name, which keeps the path readable through unnamed containers.
QString PathIn(const QObject* object, const QObject* window) {
  QStringList parts;
  // The null check ends the climb at the topmost parent if `window` is not among the object's
  // ancestors.
  for (const QObject* o = object; o && o != window; o = o->parent())
    parts.prepend(o->objectName().isEmpty() ? QString::fromUtf8(o->metaObject()->className())
                                            : o->objectName());
  // A QLabel "lblA" inside an unnamed QFrame gives "QFrame/lblA (QLabel)". No parts at all means
  // the object is the window itself (or null), and then its class is not read.
  return parts.isEmpty()
             ? QStringLiteral("(the window)")
             : parts.join(QLatin1Char('/')) + QStringLiteral(" (") +
                   QString::fromUtf8(object->metaObject()->className()) + QLatin1Char(')');
}

// Object names, in the order in which the windows are visited. A name for which no window is found
// is passed over and not counted.
const char* const kModuleWindows[] = {
    "frmPassword",       "frmAvvio",          "frmCambiaPassword",
    "frmClienti",        "frmContrattiNSC",   "frmDDT",
    "frmFlotta",         "frmMagazzino",      "frmMenuDDT",
    "frmMenuPreventivi", "frmMenuTariffario", "frmMulte",
    "frmPrenotazioni",   "frmPreventivi",     "frmScadenzario",
    "frmTariffario",     "frmMenuCamere",     "frmPlanning",
};

// An on-demand window and the module window that opens it.
struct OnDemand {
  // The object name of a module window, resolved only when the on-demand window is made. If no
  // such window is found, `make` receives null and the window is made without a parent.
  const char* owner;
  std::function<std::unique_ptr<QWidget>(QWidget* owner)> make;
};
// W needs a constructor that can be called with just the parent widget. A window that takes more,
// such as the print preview with its report, is listed with a lambda of its own.
template <class W>
OnDemand Opened(const char* owner) {
  // Only the way to make the window is stored here; each call of `make` builds a fresh one.
  return {owner, [](QWidget* o) { return std::make_unique<W>(o); }};
}

// Built at the first call and kept for the rest of the run, so the reference stays valid. The
// table holds factories and no widgets, so filling it opens nothing.
const std::vector<OnDemand>& OnDemandWindows() {
  static const std::vector<OnDemand> windows = {
      // Shell and shared dialogs.
      Opened<TfrmSplash>("frmAvvio"),
      Opened<TfrmGuida>("frmAvvio"),
      Opened<TfrmAllegaCartella>("frmClienti"),
      Opened<TfrmCodFisc>("frmClienti"),
      Opened<TfrmPartitaIva>("frmClienti"),
      Opened<TfrmCarta>("frmClienti"),
      Opened<TfrmIban>("frmClienti"),
      Opened<TfrmCalendario>("frmContrattiNSC"),
      Opened<TfrmNumerazione>("frmPreventivi"),
      Opened<TfrmLogo>("frmPreventivi"),
      // Customers, fleet.
      Opened<TfrmTrovaClienti>("frmClienti"),
      Opened<TfrmExpClienti>("frmClienti"),
      Opened<TfrmRicontatta>("frmClienti"),
      Opened<TfrmTrovaFlotta>("frmFlotta"),
      Opened<TfrmExpFlotta>("frmFlotta"),
      Opened<TfrmDisponibili>("frmFlotta"),
      // Contracts.
      Opened<TfrmTrovaContrattiNSC>("frmContrattiNSC"),
      Opened<TfrmExpContratti>("frmContrattiNSC"),
      Opened<TfrmDaSaldare>("frmContrattiNSC"),
      Opened<TfrmImpPrenotazioni>("frmContrattiNSC"),
      Opened<TfrmPrivacy>("frmContrattiNSC"),
      Opened<TfrmStampaContrattoNSC>("frmContrattiNSC"),
      Opened<TfrmStampaLav>("frmContrattiNSC"),
      // Reservations.
      Opened<TfrmTrovaPrenotazioni>("frmPrenotazioni"),
      Opened<TfrmExpPrenotazioni>("frmPrenotazioni"),
      Opened<TfrmRiepGiornalieroPren>("frmPrenotazioni"),
      Opened<TfrmRiepMensilePren>("frmPrenotazioni"),
      Opened<TfrmRiepAnnualePren>("frmPrenotazioni"),
      // Planner.
      Opened<TfrmGiorno>("frmPlanning"),
      Opened<TfrmIntervallo>("frmPlanning"),
      Opened<TfrmRiepPrenotazioni>("frmPlanning"),
      Opened<TfrmStampaPlanning>("frmPlanning"),
      Opened<TfrmAnteprimaPlanning>("frmPlanning"),
      // Rates and warehouse.
      Opened<TfrmAliquoteIva>("frmMenuTariffario"),
      Opened<TfrmTrovaTariffa>("frmTariffario"),
      Opened<TfrmExpTariffario>("frmTariffario"),
      Opened<TfrmListino>("frmTariffario"),
      Opened<TfrmTrovaMagazzino>("frmMagazzino"),
      Opened<TfrmExpMagazzino>("frmMagazzino"),
      Opened<TfrmGiacenza>("frmMagazzino"),
      Opened<TfrmDatiPneumatici>("frmMagazzino"),
      Opened<TfrmSottoscorta>("frmMagazzino"),
      Opened<TfrmValoreTotale>("frmMagazzino"),
      Opened<TfrmImportaMagazzinoDoc>("frmPreventivi"),
      // Fines.
      Opened<TfrmTrovaMulte>("frmMulte"),
      Opened<TfrmExpMulte>("frmMulte"),
      Opened<TfrmSospeso>("frmMulte"),
      Opened<TfrmImpContrattiNSC>("frmMulte"),
      Opened<TfrmStampaRicorso>("frmMulte"),
      // Maintenance.
      Opened<TfrmTrovaScadenzario>("frmScadenzario"),
      Opened<TfrmExpScadenzario>("frmScadenzario"),
      Opened<TfrmExpGiornaliere>("frmScadenzario"),
      Opened<TfrmExpMensili>("frmScadenzario"),
      Opened<TfrmExpImminenti>("frmScadenzario"),
      Opened<TfrmConfermati>("frmScadenzario"),
      Opened<TfrmNonConfermati>("frmScadenzario"),
      Opened<TfrmDaConfermare>("frmScadenzario"),
      // Quotes.
      Opened<TfrmTrovaPreventivi>("frmPreventivi"),
      Opened<TfrmExpPreventivi>("frmPreventivi"),
      Opened<TfrmSospesi>("frmPreventivi"),
      Opened<TfrmDatiVeicolo>("frmPreventivi"),
      Opened<TfrmStampaPrev>("frmPreventivi"),
      Opened<TfrmAnteprimaPrev>("frmPreventivi"),
      Opened<TfrmCrea_PDF_Prev>("frmPreventivi"),
      // Transport documents.
      Opened<TfrmTrovaDDT>("frmDDT"),
      Opened<TfrmExpDDT>("frmDDT"),
      Opened<TfrmSospesiDDT>("frmDDT"),
      Opened<TfrmDatiTrasporto>("frmDDT"),
      Opened<TfrmStampaDDT>("frmDDT"),
      Opened<TfrmAnteprimaDDT>("frmDDT"),
      Opened<TfrmCrea_PDF_DDT>("frmDDT"),
      // The print preview of every printed record, document and list.
      {"frmPreventivi",
       [](QWidget* o) { return std::make_unique<ReportPreview>(PreparedReport{}, o); }},
  };
  return windows;
}

}  // namespace

std::span<const char* const> ModuleWindowNames() { return kModuleWindows; }

// Groups the window's objects by name, then reports each name that has more than one place. A name
// found three times still gives a single line, with its three places separated by commas.
QStringList NamesStandingTwice(QWidget* window) {
  QMap<QString, QStringList> places;
  ForEachOwnObject(window, [&](QObject* object) {
    const QString name = object->objectName();
    // Unnamed objects cannot clash, and the "qt_" prefix marks parts that Qt names itself inside
    // its own widgets, where the same name may well recur.
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
      places[name].append(PathIn(object, window));
  });
  QStringList twice;
  // QMap keeps its keys sorted, so the lines come out in name order whatever the order of the
  // visit.
  for (auto it = places.cbegin(); it != places.cend(); ++it)
    if (it.value().size() > 1)
      twice.append(window->objectName() + QStringLiteral(": ") + it.key() + QStringLiteral(" on ") +
                   it.value().join(QStringLiteral(", ")));
  return twice;
}

// Returns how many windows were really visited: the module windows that were found plus every
// entry of the on-demand table. A caller can check the number to notice a walk that covered too
// little.
int ForEveryWindow(const std::function<void(QWidget* window)>& visit) {
  // A list or an export shown before its editor has opened a year reads the design text of the
  // editor's lblFile as its archive, which is then made in the current folder: that is the
  // program folder here, not the tests' folder.
  const QString current = QDir::currentPath();
  // The current folder belongs to the whole process, so it must be put back after the last visit,
  // or later tests would resolve relative paths here.
  QDir::setCurrent(ProgramFolder());
  int visited = 0;
  for (const char* name : kModuleWindows) {
    if (QWidget* w = FindModuleWindow(QString::fromUtf8(name))) {
      visit(w);
      ++visited;
    }
  }
  // Each window is destroyed at the end of its turn, before the next is made, so two on-demand
  // windows of this table never stand at once and the owner is not left with the child.
  for (const OnDemand& window : OnDemandWindows()) {
    const std::unique_ptr<QWidget> w =
        window.make(FindModuleWindow(QString::fromUtf8(window.owner)));
    // The pointer is good only during this call: `visit` must neither keep it nor delete the
    // window.
    visit(w.get());
    ++visited;
  }
  QDir::setCurrent(current);
  return visited;
}

// Goes through every window, makes the on-demand ones as usual, and passes on just those that are
// an ExportWindow. The count returned is of exports, not of all windows walked.
int ForEveryExport(const std::function<void(ExportWindow* window)>& visit) {
  int visited = 0;
  ForEveryWindow([&](QWidget* w) {
    auto* window = qobject_cast<ExportWindow*>(w);
    if (!window) return;
    // Adds the export's name to any failure raised inside `visit`; the trace lasts until this
    // lambda returns.
    SCOPED_TRACE(w->objectName().toStdString());
    ++visited;
    visit(window);
  });
  return visited;
}

// Activation is granted by the window system in its own time, hence the wait after asking for it.
// On a timeout the window's name is appended to `faults`, whose earlier entries stay, so a caller
// can go on to other windows and report everything together. The window is left shown in either
// case.
bool ShowActive(QWidget* window, QStringList& faults) {
  window->show();
  window->activateWindow();
  if (QTest::qWaitForWindowActive(window)) return true;
  faults << window->objectName() + QStringLiteral(": never active");
  return false;
}
