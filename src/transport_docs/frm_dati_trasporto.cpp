/*
 * Edits the transport data of the document open in frmDDT. The tables name each text field and the
 * hidden editor label it belongs to; the base dialog builds the fields from them, and the
 * constructor then adds a clock button beside each of the two time fields.
 */
#include "transport_docs/frm_dati_trasporto.h"

#include <QLineEdit>

#include "common/clock.h"
#include "common/text.h"
#include "common/ui/import_pictures.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

namespace {

// The lengths equal those of the matching fields in TDdtRecord: 50 characters, and 30 for Porto.
const LabelField kFields[] = {
    {"txtVettore", "Vettore:", 50, "memVettore"},
    {"txtDestinazione", "Destinazione merce:", 50, "memDestinazione"},
    {"txtCausale", "Causale del trasporto:", 50, "memCausale"},
    {"txtAspetto", "Aspetto esteriore dei beni:", 50, "memAspetto"},
    {"txtOraPartenza", "Ora e data inizio trasporto:", 50, "memOraPartenza"},
    {"txtOraConsegna", "Ora e data consegna:", 50, "memOraConsegna"},
    {"txtPorto", "Porto:", 30, "memPorto", "Franco|Assegnato"},
};

const LabelFieldsSetup kSetup{
    .objectName = "frmDatiTrasporto",
    .caption = " Dati trasporto",
    .width = 480,
    .fields = kFields,
    .editor = "frmDDT",
    .tag = "ddt",
    .fieldWidth = 392,
};

// "Ore HH:MM del dd/mm/yyyy", the moment the clock button is pressed.
QString TimeStamp() {
  // The clock is read once, so time and date belong to the same moment even at midnight. A stamp
  // such as "Ore 09:05 del 03/02/2024" has 24 characters and fits the limit of 50.
  const QDateTime now = Now();
  return QStringLiteral("Ore ") + now.time().toString(QStringLiteral("HH:mm")) +
         QStringLiteral(" del ") + DateText(now.date());
}

}  // namespace

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget* owner) : LabelFieldsDialog(owner, kSetup) {
  const struct {
    const char* name;
    const char* beside;
    void (TfrmDatiTrasporto::*click)();
  } clocks[] = {
      {"impOraPartenza", "txtOraPartenza", &TfrmDatiTrasporto::impOraPartenzaClick},
      {"impOraConsegna", "txtOraConsegna", &TfrmDatiTrasporto::impOraConsegnaClick},
  };
  for (const auto& c : clocks) {
    // The field is found by name, which works because the base constructor has already built it.
    QWidget* beside = OwnComponent<QWidget>(this, QString::fromUtf8(c.beside));
    const QString name = QString::fromUtf8(c.name);
    auto* clock = new ImageButton(this, name, ImportPicturePath(objectName(), name), 24, 24);
    // QRect::right() is x + width - 1: a field at x 20, 392 wide, ends at 411 and its clock starts
    // at 419.
    clock->move(beside->geometry().right() + 8, beside->y());
    connect(clock, &ImageButton::clicked, this, c.click);
  }
}

void TfrmDatiTrasporto::impOraPartenzaClick() {
  OwnComponent<QLineEdit>(this, QStringLiteral("txtOraPartenza"))->setText(TimeStamp());
}

void TfrmDatiTrasporto::impOraConsegnaClick() {
  OwnComponent<QLineEdit>(this, QStringLiteral("txtOraConsegna"))->setText(TimeStamp());
}
