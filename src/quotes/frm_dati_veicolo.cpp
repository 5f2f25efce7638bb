#include "quotes/frm_dati_veicolo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/field_events.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"

namespace {

// The fields in the order of the Enter ring, their captions, their limits and the editor's
// labels they come from and go back to.
const struct VehicleField {
  const char* field;
  const char* caption;
  int maxLength;
  const char* label;
} kFields[] = {
    {"txtVeicolo", "Tipo veicolo:", 50, "memVeicolo"},
    {"txtMarca", "Marca e modello:", 50, "memMarca"},
    {"txtColore", "Telaio:", 50, "memColore"},
    {"txtImmatricolazione", "Data immatricolazione:", 30, "memImmatricolazione"},
    {"txtAlimentazione", "Alimentazione:", 50, "memAlimentazione"},
    {"txtTarga", "Targa:", 30, "memTarga"},
};

constexpr const char* kTag = "preventivi";

// The dialog writes into the quote editor's global window.
QWidget* Editor() { return FindModuleWindow(QStringLiteral("frmPreventivi")); }

}  // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmDatiVeicolo"), QStringLiteral(" Dati veicolo")) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(this);
  FixClientSize(this, 480, 420);
  MakeDialogText(this, QStringLiteral("lblIstruzioni"),
                 QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul "
                                "pulsante Salva per salvare le modifiche."),
                 16, 10, 448, 40);
  std::vector<FieldRule> rules;
  rules.reserve(std::size(kFields));
  int y = 58;
  for (const VehicleField& f : kFields) {
    const QString word = QString::fromUtf8(f.field).mid(3);
    MakeDialogText(this, QStringLiteral("tit") + word, QString::fromUtf8(f.caption), 24, y, 300, 18);
    MakeDialogField(this, QString::fromUtf8(f.field), QStringLiteral("Verdana"), 12, true, 24,
                    y + 18, 432, 24);
    rules.push_back({.field = f.field, .maxLength = f.maxLength});
    y += 52;
  }
  auto* annulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                                   220, y + 8, 100, 34);
  auto* applica = MakeDialogButton(this, QStringLiteral("btnApplica"),
                                   QStringLiteral("Applica e chiudi"), 330, y + 8, 136, 34);
  ApplyFieldRules(this, {.rules = rules});
  // The plate is upper-cased after every key released in it.
  auto* plate = findChild<QLineEdit*>(QStringLiteral("txtTarga"));
  OnFieldEvents(plate, {.keyUp = [plate](QKeyEvent*) {
                         const QString upper = UpperAZ(plate->text());
                         if (upper != plate->text()) {
                           const int caret = plate->cursorPosition();
                           plate->setText(upper);
                           plate->setCursorPosition(caret);
                         }
                       }});
  connect(applica, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnApplicaClick);
  connect(annulla, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnAnnullaClick);
}

void TfrmDatiVeicolo::fillFrom(QWidget* editor) {
  for (const VehicleField& f : kFields)
    findChild<QLineEdit*>(QString::fromUtf8(f.field))
        ->setText(Trim(editor->findChild<QLabel*>(QString::fromUtf8(f.label))->text()));
}

void TfrmDatiVeicolo::FormShow() {
  findChild<QWidget*>(QStringLiteral("txtVeicolo"))->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiVeicolo::btnApplicaClick() {
  QWidget* editor = Editor();
  if (Trim(lblMemory()->text()) == QLatin1String(kTag) && editor) {
    for (const VehicleField& f : kFields)
      editor->findChild<QLabel*>(QString::fromUtf8(f.label))
          ->setText(Trim(findChild<QLineEdit*>(QString::fromUtf8(f.field))->text()));
  }
  close();
}

void TfrmDatiVeicolo::btnAnnullaClick() { close(); }
