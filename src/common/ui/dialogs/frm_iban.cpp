/*
 * Fills the shared check window with the texts and rules for an IBAN of 27 characters and answers
 * its two questions: whether the text can be checked and whether it is valid.
 */
#include "common/ui/dialogs/frm_iban.h"

#include "common/checks.h"
#include "common/text.h"

TfrmIban::TfrmIban(QWidget* owner)
    : CodeCheckWindow(
          owner,
          {.objectName = "frmIban",
           .caption = " Controllo IBAN",
           .instruction = "Immettere l'IBAN e premere il pulsante di controllo.",
           .field = "txtIban",
           .limit = 27,
           .key = KeyRule::EnterOnly,
           .typing = TypingRule::UpperTrim,
           .correction = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.",
           .wrong = "Attenzione: l'IBAN digitato è ERRATO!"}),
      txtIban(field()) {}

// Only the length and the remainder count; blanks inside count in the length.
bool TfrmIban::Checkable(const QString& text) const { return Trim(text).size() == 27; }

// Trims as Checkable does, so the 27 characters counted there are the ones checked here.
QString TfrmIban::ValidVerdict(const QString& text) const {
  return IsValidIban(Trim(text)) ? QStringLiteral("L'IBAN digitato è VALIDO.") : QString();
}
