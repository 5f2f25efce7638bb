#include "quotes/frm_dati_veicolo.h"

#include <QLineEdit>

#include "common/text.h"
#include "common/ui/field_events.h"
#include "common/ui/windows.h"

namespace {

// The fields in the order of the Enter ring, their captions, their limits and the editor's
// labels they come from and go back to.
const LabelField kFields[] = {
    {"txtVeicolo", "Tipo veicolo:", 50, "memVeicolo"},
    {"txtMarca", "Marca e modello:", 50, "memMarca"},
    {"txtColore", "Telaio:", 50, "memColore"},
    {"txtImmatricolazione", "Data immatricolazione:", 30, "memImmatricolazione"},
    {"txtAlimentazione", "Alimentazione:", 50, "memAlimentazione"},
    {"txtTarga", "Targa:", 30, "memTarga"},
};

const LabelFieldsSetup kSetup{
    .objectName = "frmDatiVeicolo",
    .caption = " Dati veicolo",
    .width = 480,
    .fields = kFields,
    .editor = "frmPreventivi",
    .tag = "preventivi",
    .fieldWidth = 424,
};

}  // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner) : LabelFieldsDialog(owner, kSetup) {
  // The plate is upper-cased after every key released in it.
  auto* plate = OwnComponent<QLineEdit>(this, QStringLiteral("txtTarga"));
  OnFieldEvents(plate, {.keyUp = [plate](QKeyEvent*) {
                  const QString upper = UpperAZ(plate->text());
                  if (upper != plate->text()) {
                    const int caret = plate->cursorPosition();
                    plate->setText(upper);
                    plate->setCursorPosition(caret);
                  }
                }});
}
