#include "shell/startup.h"

#include <QApplication>
#include <QFont>
#include <memory>
#include <vector>

#include "common/ui/archive_wait.h"
#include "common/ui/command_buttons.h"
#include "common/ui/field_focus.h"
#include "common/ui/field_style.h"
#include "common/ui/format_settings.h"
#include "common/ui/modal_keyboard.h"
#include "common/ui/one_line_fields.h"
#include "common/ui/qt_texts.h"
#include "common/ui/window_order.h"
#include "common/ui/window_place.h"
#include "common/ui/windows.h"
#include "contracts/frm_contratti_nsc.h"
#include "customers/frm_clienti.h"
#include "fines/frm_multe.h"
#include "fleet/frm_flotta.h"
#include "maintenance/frm_scadenzario.h"
#include "planner/frm_menu_camere.h"
#include "planner/frm_planning.h"
#include "quotes/frm_menu_preventivi.h"
#include "quotes/frm_preventivi.h"
#include "rates_warehouse/frm_magazzino.h"
#include "rates_warehouse/frm_menu_tariffario.h"
#include "rates_warehouse/frm_tariffario.h"
#include "reservations/frm_prenotazioni.h"
#include "shell/frm_avvio.h"
#include "shell/frm_cambia_password.h"
#include "shell/frm_password.h"
#include "transport_docs/frm_ddt.h"
#include "transport_docs/frm_menu_ddt.h"

namespace {
std::vector<std::unique_ptr<QWidget>>& windowSet() {
  static std::vector<std::unique_ptr<QWidget>> windows;
  return windows;
}

// The window is made when another window first reaches it (see FindModuleWindow).
template <class W>
void create(const char* name) {
  DeclareModuleWindow(QLatin1String(name), [] { windowSet().emplace_back(std::make_unique<W>()); });
}
}  // namespace

void PrepareApplication(QApplication& app) {
  app.setQuitOnLastWindowClosed(false);
  app.setApplicationName(QStringLiteral("Movira"));

  // The windows are designed in these families; map them to installed ones of their widths:
  // the metric twins of Arial and Courier New, DejaVu Sans for Verdana and its condensed cut
  // for Tahoma, Verdana's narrow sibling (in DejaVu Sans a status line would need two lines).
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans Condensed"),
                                                        QStringLiteral("DejaVu Sans")});

  InstallItalianQtTexts(app);
  InstallFieldStyle(app);
  KeepWindowPlacesTrue(app);
  InstallCommandButtonRule(app);
  InstallFieldFocusRule(app);
  InstallOneLineFieldRule(app);
  InstallWindowOrderRule(app);
  InstallModalKeyboardRule(app);
  // Last, so that it sees a dialog's show first and the rules above see it once, as it hands it on.
  InstallDialogPlaceRule(app);
  InstallArchiveWaitPointer();

  ApplyFormatSettings();
}

void CreateWindowSet() {
  // The login window comes first; the other module windows follow in the designed order.
  create<TfrmPassword>("frmPassword");
  create<TfrmAvvio>("frmAvvio");
  create<TfrmCambiaPassword>("frmCambiaPassword");
  create<TfrmClienti>("frmClienti");
  create<TfrmContrattiNSC>("frmContrattiNSC");
  create<TfrmDDT>("frmDDT");
  create<TfrmFlotta>("frmFlotta");
  create<TfrmMagazzino>("frmMagazzino");
  create<TfrmMenuDDT>("frmMenuDDT");
  create<TfrmMenuPreventivi>("frmMenuPreventivi");
  create<TfrmMenuTariffario>("frmMenuTariffario");
  create<TfrmMulte>("frmMulte");
  create<TfrmPrenotazioni>("frmPrenotazioni");
  create<TfrmPreventivi>("frmPreventivi");
  create<TfrmScadenzario>("frmScadenzario");
  create<TfrmTariffario>("frmTariffario");
  create<TfrmMenuCamere>("frmMenuCamere");
  create<TfrmPlanning>("frmPlanning");
}

void DestroyWindowSet() {
  ForgetModuleWindows();
  auto& windows = windowSet();
  while (!windows.empty()) windows.pop_back();
}
