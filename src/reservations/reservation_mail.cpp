/*
 * Assembles a confirmation message as a mailto link from a fixed sequence of text pieces and
 * component names. The caller's function supplies the value of each name, and the same function
 * gives the recipient's address.
 */
#include "reservations/reservation_mail.h"

#include <iterator>

#include "common/mailto.h"
#include "common/text.h"
#include "common/value_pieces.h"

namespace {

// Fixed pieces are written in link form already, with line breaks as %0D%0A. A new piece that
// needs an ampersand must write it as %26, since a bare one starts another mailto field.
const ValuePiece kBody[] = {
    Fixed("Gentile Cliente,%0D%0A%0D%0Ala presente è per confermare la prenotazione effettuata "
          "a nome di "),
    Named("txtCliente"),
    Fixed(" relativa al noleggio del"),
    Fixed(" seguente veicolo:"),
    Fixed("%0D%0A%0D%0A"),
    Fixed("   • Tipo: "),
    Named("txtVeicolo"),
    Fixed("%0D%0A"),
    Fixed("   • Marca e modello: "),
    Named("txtMarca"),
    Fixed(" "),
    Named("txtModello"),
    Fixed("%0D%0A"),
    Fixed("   • Targa: "),
    Named("txtTarga"),
    Fixed("%0D%0A"),
    Fixed("   • Colore: "),
    Named("txtColore"),
    Fixed("%0D%0A"),
    Fixed("   • Posti: "),
    Named("txtPosti"),
    Fixed("%0D%0A%0D%0A"),
    Fixed("La partenza avverrà in data "),
    Named("txtGiornoRit"),
    Fixed(" "),
    Named("txtMeseRit"),
    Fixed(" "),
    Named("lblAnnoRit"),
    Fixed(" alle ore "),
    Named("txtOreRit"),
    Fixed(":"),
    Named("txtMinutiRit"),
    Fixed(" presso"),
    Fixed(" la sede di "),
    Named("txtSedeRit"),
    Fixed(" mentre il rientro è previsto in data "),
    Named("txtGiornoRic"),
    Fixed(" "),
    Named("txtMeseRic"),
    Fixed(" "),
    Named("lblAnnoRic"),
    Fixed(" alle"),
    Fixed(" ore "),
    Named("txtOreRic"),
    Fixed(":"),
    Named("txtMinutiRic"),
    Fixed(" presso la sede di "),
    Named("txtSedeRic"),
    Fixed("."),
    Fixed("%0D%0A%0D%0A"),
    Fixed("Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti."),
};
// Pins the number of pieces, so one dropped or added by accident stops the build; a deliberate
// change must update it.
static_assert(std::size(kBody) == 51);

}  // namespace

QString ReservationMailLink(const std::function<QString(const QString& component)>& valueOf) {
  // Only named values go through Trim and MailtoValue, in that order, so outer blanks are gone
  // before the value is prepared for the link.
  const QString body = BuildValue(
      kBody, [&valueOf](const QString& name) { return MailtoValue(Trim(valueOf(name))); });
  // An empty txtEmail is not refused here: the link is still built, with no address before the
  // question mark.
  return QStringLiteral("mailto:") + MailtoValue(Trim(valueOf(QStringLiteral("txtEmail")))) +
         QStringLiteral("?subject=Conferma prenotazione autonoleggio&body=") + body;
}
