/*
 * Fills the shared check window with the texts and rules for a tax code of exactly 16 characters
 * and answers its two questions: whether the text can be checked and whether it is valid.
 */
#include "common/ui/dialogs/frm_cod_fisc.h"

#include "common/checks.h"
#include "common/text.h"

TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : CodeCheckWindow(
          owner,
          {.objectName = "frmCodFisc",
           .caption = " Controllo codice fiscale",
           .instruction = "Immettere il codice fiscale e premere il pulsante di controllo.",
           .field = "txtCodFisc",
           .limit = 16,
           .key = KeyRule::EnterOnly,
           .typing = TypingRule::UpperTrim,
           .correction = "Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                         "alfanumerici.",
           .wrong = "Attenzione: il codice fiscale digitato è ERRATO."}),
      txtCodFisc(field()) {}

// Checked as it stands, blanks included: only the letters become capitals.
bool TfrmCodFisc::Checkable(const QString& text) const { return text.size() == 16; }

// Capitals are made on a copy, so a code in small letters is judged like the same one in capitals
// and the field's text is not changed.
QString TfrmCodFisc::ValidVerdict(const QString& text) const {
  return IsValidCodFisc(UpperAZ(text)) ? QStringLiteral("Il codice fiscale digitato è VALIDO.")
                                       : QString();
}
