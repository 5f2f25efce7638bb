/*
 * Builds a dialog from a table of fields and carries their texts to and from labels in an editor
 * window. Each row of the table yields a caption and an edit or a combo; fillFrom copies the row's
 * label into it, and btnApplicaClick copies it back. Widgets are found by object name, so the
 * names in the table must match those in the editor. fillFrom belongs before the window is shown,
 * because FormShow keeps the texts it finds.
 */
#include "common/ui/dialogs/label_fields_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/document_dialog.h"
#include "common/ui/field_rules.h"
#include "common/ui/record_card_print.h"
#include "common/ui/windows.h"

// setup_ is a reference, so the setup and the table its span points to must outlive the dialog; a
// temporary setup would leave it dangling.
LabelFieldsDialog::LabelFieldsDialog(QWidget* owner, const LabelFieldsSetup& setup)
    : OnDemandWindow(owner, QString::fromUtf8(setup.objectName), QString::fromUtf8(setup.caption)),
      setup_(setup) {
  // The instruction line and the fields on one white sheet, the buttons below it.
  constexpr int kMargin = 16, kFieldsTop = 80, kRowHeight = 52;
  // The height follows from the row count. Three fields give a sheet bottom of 80 + 3 * 52 + 4 =
  // 240, buttons at 252 and a client height of 300.
  const int sheetBottom = kFieldsTop + int(setup.fields.size()) * kRowHeight + 4;
  const int buttonsTop = sheetBottom + 12;
  ShapeDocumentDialog(this, setup.width, buttonsTop + 34 + 14, kDocumentBlue);
  MakeInstructionSheet(
      this, QRect(kMargin, kMargin, setup.width - 2 * kMargin, sheetBottom - kMargin),
      QStringLiteral("lblIstruzioni"),
      QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per "
                     "salvare le modifiche."),
      40);
  std::vector<FieldRule> rules;
  rules.reserve(setup.fields.size());
  constexpr int x = kMargin + 12;
  int y = kFieldsTop;
  for (const LabelField& f : setup.fields) {
    const QString name = QString::fromUtf8(f.field);
    // The caption's name swaps the three-letter prefix of the field's name, so "txtTarga" gets
    // "titTarga". Names in the table therefore need a prefix of exactly three letters.
    MakeDialogText(this, QStringLiteral("tit") + name.mid(3), QString::fromUtf8(f.caption), x, y,
                   300, 18);
    if (f.choices) {
      auto* combo = new QComboBox(this);
      combo->setObjectName(name);
      MakeListCombo(combo, QString::fromUtf8(f.choices).split(QLatin1Char('|')));
      combo->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
      // lineEdit() is null on a combo that is not editable, so this relies on MakeListCombo having
      // run first.
      combo->lineEdit()->setFont(combo->font());
      combo->setGeometry(x, y + 18, 200, 24);
    } else {
      MakeDialogField(this, name, QStringLiteral("Verdana"), 12, true, x, y + 18, setup.fieldWidth,
                      24);
    }
    rules.push_back({.field = f.field, .maxLength = f.maxLength});
    y += kRowHeight;
  }
  const int right = setup.width - kMargin;
  // Placed from the right margin: Annulla ends 146 pixels before it and Applica starts 136 before
  // it, which leaves a gap of 10.
  auto* annulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                                   right - 246, buttonsTop, 100, 34);
  auto* applica =
      MakeDialogButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                       right - 136, buttonsTop, 136, 34);
  ApplyFieldRules(this, {.rules = rules, .pickDate = {}});
  connect(applica, &QPushButton::clicked, this, &LabelFieldsDialog::btnApplicaClick);
  connect(annulla, &QPushButton::clicked, this, &LabelFieldsDialog::btnAnnullaClick);
}

// The editor must own every label in the table, since the lookup's result is used without a test.
void LabelFieldsDialog::fillFrom(QWidget* editor) {
  for (const LabelField& f : setup_.fields) {
    const QString text = Trim(OwnComponent<QLabel>(editor, QString::fromUtf8(f.label))->text());
    QWidget* field = OwnComponent<QWidget>(this, QString::fromUtf8(f.field));
    // The constructor makes either a combo or a line edit for a row, which is what allows the
    // static_cast below. A combo takes any text, also one missing from its choices.
    if (auto* combo = qobject_cast<QComboBox*>(field))
      combo->setEditText(text);
    else
      static_cast<QLineEdit*>(field)->setText(text);
  }
}

void LabelFieldsDialog::FormShow() {
  // No list entry selected, the text the editor gave kept.
  for (QComboBox* combo : findChildren<QComboBox*>()) {
    // The text is read first because clearing the index of an editable combo also clears its edit
    // text.
    const QString text = combo->currentText();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  }
  // front() needs at least one field in the table.
  OwnComponent<QWidget>(this, QString::fromUtf8(setup_.fields.front().field))
      ->setFocus(Qt::OtherFocusReason);
}

// The editor is looked up by name at the click, so one that has been closed meanwhile is simply
// not written to. A tag other than the setup's also closes the dialog without writing.
void LabelFieldsDialog::btnApplicaClick() {
  QWidget* editor = FindModuleWindow(QString::fromUtf8(setup_.editor));
  if (Trim(lblMemory()->text()) == QLatin1String(setup_.tag) && editor) {
    for (const LabelField& f : setup_.fields)
      OwnComponent<QLabel>(editor, QString::fromUtf8(f.label))
          ->setText(Trim(ComponentText(this, QString::fromUtf8(f.field))));
  }
  close();
}

void LabelFieldsDialog::btnAnnullaClick() { close(); }
