/*
 * Shows a calendar and writes the picked date, as text, into a date field of another window. The
 * caller leaves a tag in lblMemory before the import button is pressed; the click looks it up in
 * the table, finds the window and field, sets the text and closes. Cancelling closes without
 * writing.
 */
#include "common/ui/dialogs/frm_calendario.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/clock.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/format_settings.h"
#include "common/ui/widgets.h"

namespace {
// Joins a caller's tag to the window and field that take the date. One window may stand under
// several tags, as frmContrattiNSC does for its two dates.
struct DateTarget {
  const char* tag;
  const char* window;
  const char* field;
};

constexpr DateTarget kDateTargets[] = {
    {"nsc_datainizio", "frmContrattiNSC", "txtDataInizio"},
    {"nsc_datafine", "frmContrattiNSC", "txtDataFine"},
    {"dataddt", "frmDDT", "txtData"},
};
}  // namespace

TfrmCalendario::TfrmCalendario(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmCalendario"), QStringLiteral(" Importazione data")) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(this);
  FixClientSize(this, 330, 320);

  QLabel* title = MakeDialogText(this, QStringLiteral("lblImporta"),
                                 QStringLiteral("Importare una data:"), 16, 12, 298, 22);
  title->setFont(DesignFont(QStringLiteral("Verdana"), 13, true));
  calAppuntamenti = MakeCalendar(this, QStringLiteral("calAppuntamenti"));
  calAppuntamenti->setGeometry(16, 40, 298, 214);
  calAppuntamenti->setSelectedDate(Now().date());
  btnImportaData = MakeDialogButton(this, QStringLiteral("btnImportaData"),
                                    QStringLiteral("Importa"), 16, 272, 140, 34);
  btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 174,
                                272, 140, 34);

  connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

void TfrmCalendario::btnImportaDataClick() {
  // The tag is compared as it stands: a blank or a capital letter makes it another tag.
  const QString tag = lblMemory()->text();
  // The tag "dataddt" reaches txtData in frmDDT, while "DataDDT" matches no row, so nothing is
  // written and the window stays open.
  for (const DateTarget& target : kDateTargets) {
    if (tag != QLatin1String(target.tag)) continue;
    // When the field is not found the date is dropped, but the window still closes.
    if (auto* field =
            ModuleComponent<QLineEdit>(QLatin1String(target.window), QLatin1String(target.field)))
      field->setText(DateText(calAppuntamenti->selectedDate()));
    close();
    return;
  }
}

void TfrmCalendario::btnAnnullaClick() { close(); }
