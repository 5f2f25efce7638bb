/*
 * Edits four extra texts of an article on behalf of the warehouse editor. OpenExtraData copies the
 * editor's labels into the edits, and btnApplicaClick copies them back; the archive is not touched
 * here, so the user still has to save the card in the editor. The table kItems drives both
 * directions, which keeps each edit paired with the same label.
 */
#include "rates_warehouse/frm_dati_pneumatici.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/module_frame.h"
#include "common/ui/windows.h"

namespace {

const QString kEditor = QStringLiteral("frmMagazzino");

// Each edit, its caption and the editor's label it fills.
struct ExtraItem {
  const char* edit;
  const char* caption;
  const char* label;
};
// The order matters: the constructor places the edits by index and then assigns edits[0] to
// edits[3] to the named members. Captions do not follow the names, as txtConsumo holds the height.
const ExtraItem kItems[] = {
    {"txtConsumo", "Altezza:", "memConsumo"},
    {"txtAderenza", "Larghezza:", "memAderenza"},
    {"txtRumore", "Lunghezza:", "memRumore"},
    {"txtOnde", "Scadenza:", "memOnde"},
};

// 30 is also the capacity of Altezza, Larghezza, Lunghezza and Scadenza in the article record, so
// the limits should change together.
const FieldRule kRules[] = {
    {"txtConsumo", 30},
    {"txtAderenza", 30},
    {"txtRumore", 30},
    {.field = "txtOnde", .maxLength = 30, .next = "btnApplica"},
};

// Both callers test the result for null and skip that item.
QLabel* EditorLabel(const char* name) {
  return ModuleComponent<QLabel>(kEditor, QString::fromUtf8(name));
}

}  // namespace

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmDatiPneumatici"),
                     QStringLiteral(" Altre informazioni")) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(this);
  FixClientSize(this, 654, 317);

  MakeDialogText(this, QStringLiteral("lblIstruzioni"),
                 QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                "Salva per salvare le modifiche."),
                 24, 16, 606, 40);
  QLineEdit* edits[4];
  for (int i = 0; i < 4; ++i) {
    // Two columns, filled row by row: item 1 lands at x 340, y 76 and item 2 at x 24, y 156.
    const int x = 24 + (i % 2) * 316;
    const int y = 76 + (i / 2) * 80;
    const QString name = QString::fromUtf8(kItems[i].edit);
    // mid(3) drops the "txt", so the caption of txtConsumo is named titConsumo.
    MakeText(this, QStringLiteral("tit") + name.mid(3), QString::fromUtf8(kItems[i].caption),
             QStringLiteral("Verdana"), 12, false, x, y);
    edits[i] = MakeDialogField(this, name, QStringLiteral("Verdana"), 12, true, x, y + 20, 290, 30);
    if (i > 0) setTabOrder(edits[i - 1], edits[i]);
  }
  txtConsumo = edits[0];
  txtAderenza = edits[1];
  txtRumore = edits[2];
  txtOnde = edits[3];
  btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 24,
                                260, 140, 34);
  btnApplica = MakeDialogButton(this, QStringLiteral("btnApplica"),
                                QStringLiteral("Applica e chiudi"), 490, 260, 140, 34);
  setTabOrder(txtOnde, btnApplica);
  ApplyFieldRules(this, {.rules = kRules});
  connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnAnnullaClick);
}

// Sets only the focus; the texts come from the function passed in OpenExtraData.
void TfrmDatiPneumatici::FormShow() { txtConsumo->setFocus(Qt::OtherFocusReason); }

void TfrmDatiPneumatici::btnApplicaClick() {
  // An emptied edit empties its label too, which is how a value is removed.
  for (const ExtraItem& item : kItems)
    if (QLabel* label = EditorLabel(item.label))
      label->setText(Trim(OwnComponent<QLineEdit>(this, QString::fromUtf8(item.edit))->text()));
  close();
}

void TfrmDatiPneumatici::btnAnnullaClick() { close(); }

void OpenExtraData(QWidget* owner) {
  ShowOnDemand<TfrmDatiPneumatici>(owner, [](TfrmDatiPneumatici& w) {
    for (const ExtraItem& item : kItems)
      if (QLabel* label = EditorLabel(item.label))
        OwnComponent<QLineEdit>(&w, QString::fromUtf8(item.edit))->setText(Trim(label->text()));
  });
}
