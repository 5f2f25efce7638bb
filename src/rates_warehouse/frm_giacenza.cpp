/*
 * Works out a new stock from the current one and a quantity, and hands it to the warehouse
 * editor's stock field. The caption beside the quantity is also the mode: the calculation compares
 * its text with the two constants of the header to choose between adding and subtracting.
 * OpenStockDialog sets that caption and the starting numbers, the total button fills the read-only
 * result, and the apply button calculates again before it writes. The archive itself is not
 * touched here, only the editor's field.
 */
#include "rates_warehouse/frm_giacenza.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "common/number.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/field_events.h"
#include "common/ui/module_frame.h"
#include "rates_warehouse/article_amounts.h"

namespace {

const QString kZero = QStringLiteral("0");

// Digits only; whatever else is pressed first empties a field that already holds more than 15
// characters, so a quantity never grows beyond 16 digits.
bool QuantityKeyDown(QLineEdit* field, QWidget* next, QKeyEvent* key) {
  // True keeps the key from the field. Enter is consumed too, after it has moved the focus on.
  if (IsEnterKey(key)) {
    next->setFocus(Qt::TabFocusReason);
    return true;
  }
  // Editing and focus keys pass before the length check below, so moving through a full field or
  // correcting it never empties it.
  switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      break;
  }
  const QString typed = key->text();
  // With 16 digits in the field, pressing 5 empties it and leaves "5" as the start of a new
  // number.
  if (!Trim(field->text()).isEmpty() && field->text().size() > 15) field->clear();
  return !(typed.size() == 1 && IsDigit(typed[0]));
}

QLineEdit* QuantityField(QWidget* parent, const QString& name, int y) {
  QLineEdit* field =
      MakeDialogField(parent, name, QStringLiteral("Verdana"), 14, true, 200, y, 140, 30);
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  field->setText(kZero);
  return field;
}

}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmGiacenza"),
                     QStringLiteral(" Aggiornamento giacenza")) {
  RemoveTitleBarButtons(this);
  FixClientSize(this, 364, 339);

  MakeText(this, QStringLiteral("lblGiacenza"), QStringLiteral("Giacenza attuale:"),
           QStringLiteral("Verdana"), 13, false, 24, 36);
  txtGiacenza = QuantityField(this, QStringLiteral("txtGiacenza"), 30);
  lblAggiunta = MakeText(this, QStringLiteral("lblAggiunta"), kAddQuantity,
                         QStringLiteral("Verdana"), 13, false, 24, 92);
  txtAggiunta = QuantityField(this, QStringLiteral("txtAggiunta"), 86);
  btnTotale = MakeDialogButton(this, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"),
                               200, 136, 140, 34);
  // The crimson total stands without a title.
  txtTotale = QuantityField(this, QStringLiteral("txtTotale"), 200);
  // Read-only stops typing, not setText, so the total can still be filled by the code.
  txtTotale->setReadOnly(true);
  txtTotale->setStyleSheet(QStringLiteral("color: crimson;"));
  btnChiudi = MakeDialogButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Annulla"), 24,
                               280, 140, 34);
  btnAggiorna = MakeDialogButton(this, QStringLiteral("btnAggiorna"),
                                 QStringLiteral("Applica e chiudi"), 200, 280, 140, 34);
  // Tab runs as the dialog reads: the result, then the button that applies it before Annulla.
  const std::array<QWidget*, 6> tabs{txtGiacenza, txtAggiunta, btnTotale,
                                     txtTotale,   btnAggiorna, btnChiudi};
  // Each call links one pair, so the six widgets form a single chain; all of them must exist by
  // now.
  for (std::size_t i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);

  const std::pair<QLineEdit*, QWidget*> ring[] = {{txtGiacenza, txtAggiunta},
                                                  {txtAggiunta, btnTotale}};
  for (const auto& [field, next] : ring) {
    // The key filter does not see text pasted with the mouse, so the exit normalizes whatever the
    // field holds. The lambdas copy the two pointers and stay valid after the loop.
    OnFieldEvents(
        field,
        {.exit = [field] { field->setText(NormalizeWholeText(field->text())); },
         .keyDown = [field, next](QKeyEvent* key) { return QuantityKeyDown(field, next, key); }});
  }
  connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
  connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
}

// Blank fields count as "0". When StockTotalText gives no total, all three fields go back to "0",
// so no old result stays beside numbers it does not belong to.
void TfrmGiacenza::btnTotaleClick() {
  for (QLineEdit* field : {txtGiacenza, txtAggiunta, txtTotale})
    if (Trim(field->text()).isEmpty()) field->setText(kZero);
  // A caption that is neither constant leaves the total as it was. Change the caption only through
  // these constants.
  const QString mode = Trim(lblAggiunta->text());
  if (mode != kAddQuantity && mode != kSubtractQuantity) return;
  if (const std::optional<QString> total =
          StockTotalText(txtGiacenza->text(), txtAggiunta->text(), mode == kAddQuantity)) {
    txtTotale->setText(*total);
    return;
  }
  for (QLineEdit* field : {txtGiacenza, txtAggiunta, txtTotale}) field->setText(kZero);
}

void TfrmGiacenza::btnAggiornaClick() {
  // Calculates again, so the total applied matches the fields even if they were changed after the
  // last press of the total button, or if it was never pressed.
  btnTotaleClick();
  if (auto* stock =
          ModuleComponent<QLineEdit>(QStringLiteral("frmMagazzino"), QStringLiteral("txtGiacenza")))
    stock->setText(Trim(txtTotale->text()));
  close();
}

void TfrmGiacenza::btnChiudiClick() { close(); }

void OpenStockDialog(QWidget* owner, bool add, const QString& stock) {
  // The total starts equal to the stock because the quantity starts at zero: a stock of 12 opens
  // as 12, 0 and 12.
  ShowOnDemand<TfrmGiacenza>(owner, [&](TfrmGiacenza& w) {
    w.lblAggiunta->setText(add ? kAddQuantity : kSubtractQuantity);
    w.txtGiacenza->setText(stock);
    w.txtTotale->setText(stock);
    w.txtAggiunta->setText(kZero);
  });
}
