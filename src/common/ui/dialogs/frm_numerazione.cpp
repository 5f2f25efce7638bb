/*
 * Edits the number from which one kind of document starts counting. The caller's tag in lblMemory
 * selects the kind: FormShow reads the saved start with it, and btnApplicaClick derives the
 * settings section from it, so the tag must be set before the window is shown and stay unchanged
 * while it is open. shown_ carries the start read at opening to the save, which needs it to tell a
 * real change from an untouched value.
 */
#include "common/ui/dialogs/frm_numerazione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/checks.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/field_events.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

namespace {
IniFile MainSettings() { return IniFile(ProgramFile(kMainSettingsFile)); }
}  // namespace

TfrmNumerazione::TfrmNumerazione(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmNumerazione"),
                     QStringLiteral(" Impostazione inizio numerazione")) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(this);
  // As wide as its longest caption, the transport documents' one, needs.
  FixClientSize(this, 480, 190);

  MakePicture(this, QStringLiteral("imgNumerazione"), PicturePath(QStringLiteral("numerazione")),
              16, 24, 64, 64);
  auto* group =
      new GroupFrame(QStringLiteral(" Inizia numerazione da: "), this, QStringLiteral("grpInizio"));
  group->setFont(DesignFont(QStringLiteral("Verdana"), 13));
  group->setGeometry(96, 16, 368, 90);
  txtInizio = MakeDialogField(group, QStringLiteral("txtInizio"), QStringLiteral("Verdana"), 12,
                              true, 24, 36, 320, 32);
  txtInizio->setAlignment(Qt::AlignCenter);
  // Holds only until FormShow puts the saved start in its place.
  txtInizio->setText(QStringLiteral("1"));

  btnApplica = MakeDialogButton(this, QStringLiteral("btnApplica"),
                                QStringLiteral("Applica e chiudi"), 216, 134, 136, 34);
  btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 364,
                                134, 100, 34);

  // Five digits at most, so 99999 is the largest start that fits the field.
  const FieldRule rules[] = {
      {.field = "txtInizio", .maxLength = 5, .key = KeyRule::Digits, .next = "btnApplica"}};
  ApplyFieldRules(this, {.rules = rules});
  // effInizio is looked up by name, not made here, so this line has to stay after the helper calls
  // above. txtInizioExit uses the pointer without a test.
  effInizio = OwnComponent<QWidget>(this, QStringLiteral("effInizio"));
  OnFieldEvents(txtInizio, {.exit = [this] { txtInizioExit(); }});
  connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
}

// With a saved start of 250 both the field and shown_ become "250": applying at once changes
// nothing, and typing 300 first writes 300. With no usable start the field shows "1" but shown_
// stays empty, and that difference makes the "1" count as a change.
void TfrmNumerazione::FormShow() {
  // A start the editors would refuse shows as "1", as a missing one does.
  const std::optional<qint64> start = NumberingStartValue(SavedNumberingStart(lblMemory()->text()));
  txtInizio->setText(QString::number(start.value_or(1)));
  // What the editors take the file's start for: a refused one is no start, so confirming the
  // "1" shown in its place writes it.
  shown_ = start ? QString::number(*start) : QString();
  txtInizio->setFocus();
}

// Leaving the field rewrites its text through NumberingStartText, the same step btnApplicaClick
// repeats before it saves.
void TfrmNumerazione::txtInizioExit() {
  effInizio->hide();
  txtInizio->setText(NumberingStartText(txtInizio->text()));
}

void TfrmNumerazione::btnApplicaClick() {
  // A tag that names no document kind gives an empty section; the dialog then closes without
  // writing.
  const QString section = NumberingSection(lblMemory()->text());
  if (!section.isEmpty()) {
    // The field's own exit rule first, also when the button was pressed without leaving it.
    txtInizio->setText(NumberingStartText(txtInizio->text()));
    if (!MainSettings().writeChanged(section, {{kNumberingKey, Trim(txtInizio->text())}},
                                     {shown_})) {
      ErrorBox(this,
               QStringLiteral("Attenzione: non è stato possibile salvare l'inizio della "
                              "numerazione nel file delle impostazioni.\r\n\r\nAccertarsi di "
                              "possedere i privilegi di scrittura nella cartella di installazione "
                              "del programma."));
      // Staying open after a failed write keeps the typed number, so the user can try again or
      // press Annulla.
      return;
    }
  }
  close();
}

void TfrmNumerazione::btnAnnullaClick() { close(); }
