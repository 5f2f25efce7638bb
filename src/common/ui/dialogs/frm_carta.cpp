#include "common/ui/dialogs/frm_carta.h"

#include "common/checks.h"
#include "common/text.h"

TfrmCarta::TfrmCarta(QWidget* owner)
    : CodeCheckWindow(
          owner,
          {.objectName = "frmCarta",
           .caption = " Controllo carta di credito",
           .instruction =
               "Immettere il numero di carta di credito e premere il pulsante di controllo.",
           .field = "txtNumero",
           .limit = 30,
           .key = KeyRule::Digits,
           .typing = TypingRule::UpperTrim,
           .correction = "Attenzione: immettere il numero di carta di credito prima di premere "
                         "il pulsante di controllo.",
           .wrong = "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
                    "fornire informazioni relative al tipo di carta di credito."}),
      txtNumero(field()) {}

bool TfrmCarta::Checkable(const QString& text) const { return !Trim(text).isEmpty(); }

// A number that passes the check digit but fits no brand (a "3" not followed by a known
// second digit, or another first digit) is reported wrong rather than left without a verdict.
QString TfrmCarta::ValidVerdict(const QString& text) const {
  const QString number = Trim(text);
  const QString brand = CardBrand(CheckCardNumber(text), number);
  if (brand.isEmpty()) return {};
  return QStringLiteral("Il numero di carta di credito ") + number +
         QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + brand +
         QStringLiteral(".");
}
