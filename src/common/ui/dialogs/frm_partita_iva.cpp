/*
 * Supplies the shared code-check window with the texts, limits and rules for a VAT number.
 * Checkable settles whether the text has the right form to be checked, and ValidVerdict gives the
 * message for a good number or an empty string for a wrong one.
 */
#include "common/ui/dialogs/frm_partita_iva.h"

#include "common/checks.h"
#include "common/text.h"

// txtPartitaIva is another name for the edit that the base class makes, so the base must be built
// first.
TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : CodeCheckWindow(
          owner,
          {.objectName = "frmPartitaIva",
           .caption = " Controllo partita IVA",
           .instruction = "Immettere il numero di partita IVA e premere il pulsante di controllo.",
           .field = "txtPartitaIva",
           .limit = 11,
           .key = KeyRule::Digits,
           .typing = TypingRule::None,
           .correction =
               "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.",
           .wrong = "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è "
                    "quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                    "rilasciato."}),
      txtPartitaIva(field()) {}

// Tests the length only; keeping the text to digits is left to the field's key rule.
bool TfrmPartitaIva::Checkable(const QString& text) const { return text.size() == 11; }

// TakeMid counts from 1: in 12345670010 the three characters from the eighth are "001", and they
// select the office.
QString TfrmPartitaIva::ValidVerdict(const QString& text) const {
  if (!IsValidPartitaIva(UpperAZ(text))) return {};
  // Characters 8 to 10 name the issuing office; a code not in the table names none.
  return QStringLiteral(
             "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato "
             "rilasciato dall'Ufficio IVA del Comune di ") +
         VatOfficeName(TakeMid(text, 8, 3)) + QStringLiteral(".");
}
