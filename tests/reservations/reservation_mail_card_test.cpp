// The confirmation e-mail link and the printed reservation card, both built from what the
// editor shows.
#include <gtest/gtest.h>

#include <QUrl>

#include "common/report.h"
#include "reports/report_test_support.h"
#include "reservation_window.h"
#include "reservations/reservation_card.h"
#include "reservations/reservation_mail.h"
#include "support/card_rows.h"

namespace {

// The designed link for the filled card, piece by piece.
QString DesignedLink(const QString& customer) {
  // Blanks and accented letters stand raw in the link; only line breaks are written as escapes,
  // %0D%0A for one. Apart from the customer, the values repeat kReservationCard, so a change to
  // that card needs the same change here.
  return "mailto:m.rossi@posta.test?subject=Conferma prenotazione autonoleggio&body="
         "Gentile Cliente,%0D%0A%0D%0Ala presente è per confermare la prenotazione effettuata a "
         "nome di " +
         customer +
         " relativa al noleggio del seguente veicolo:%0D%0A%0D%0A"
         "   • Tipo: Autovettura%0D%0A   • Marca e modello: Fiat Panda%0D%0A"
         "   • Targa: AB123CD%0D%0A   • Colore: Blu%0D%0A   • Posti: 5%0D%0A%0D%0A"
         "La partenza avverrà in data 07 Marzo 2024 alle ore 09:05 presso la sede di Roma "
         "mentre il rientro è previsto in data 10 Marzo 2024 alle ore 18:30 presso la sede di "
         "Milano.%0D%0A%0D%0ARingraziandola per la preferenza accordataci, le porgiamo cordiali "
         "saluti.";
}

// Adds nothing to the window fixture; it gives the mail tests a suite name of their own.
class ReservationMailTest : public ReservationWindowTest {};

TEST_F(ReservationMailTest, TheLinkIsTheDesignedTextWhenNoValueHoldsAReservedCharacter) {
  click("cmdNuovo");
  fillCard();
  set("txtCliente", " Rossi Mario ");
  click("cmdEmail");
  EXPECT_TRUE(desktop.messages.isEmpty());
  ASSERT_EQ(desktop.opened.size(), 1);
  // The link is opened between double quotes, and the blanks set around the customer's name are
  // gone from it.
  EXPECT_EQ(desktop.opened[0], '"' + DesignedLink("Rossi Mario") + '"');
  EXPECT_TRUE(QFileInfo::exists(archivePath()) == false);  // nothing saved
}

TEST_F(ReservationMailTest, ReservedCharactersInValuesArriveIntactInTheDraft) {
  // The lambda takes the window's place: it gets a component's name and returns the text shown
  // there. Components not named here return a null QString, so the same call also covers empty
  // fields.
  const QString link = ReservationMailLink([](const QString& component) {
    if (component == "txtEmail") return QStringLiteral("a@b.it");
    if (component == "txtCliente") return QStringLiteral("Rossi & Figli");
    if (component == "txtPosti") return QStringLiteral("100%");
    if (component == "txtSedeRit") return QStringLiteral("Via #1?x=2+3\r\nBcc: x@y.z");
    return QString();
  });
  EXPECT_TRUE(link.startsWith("mailto:a@b.it?subject=Conferma prenotazione autonoleggio&body="));
  // One body parameter, cut nowhere: the decoded draft holds every value whole.
  const QString body = link.section(QStringLiteral("&body="), 1);
  // These three are looked for before decoding. A raw & or # would end the body early, and the
  // values hold both, so they have to be present as escapes.
  EXPECT_FALSE(body.contains('&'));
  EXPECT_FALSE(body.contains('#'));
  EXPECT_FALSE(body.contains('?'));
  // fromPercentEncoding turns %XX back into bytes and leaves a plus sign alone. Blanks coded as
  // '+' would therefore fail the checks below, and the seats' "100%" comes back whole only if its
  // sign was sent as %25.
  const QString draft = QUrl::fromPercentEncoding(body.toUtf8());
  EXPECT_TRUE(draft.contains("a nome di Rossi & Figli relativa")) << draft.toStdString();
  EXPECT_TRUE(draft.contains("   • Posti: 100%\r\n\r\n"));
  // The line break typed into the place stays part of the sentence, so "Bcc:" is body text and not
  // a header of the draft.
  EXPECT_TRUE(draft.contains("presso la sede di Via #1?x=2+3\r\nBcc: x@y.z mentre"));
  // An empty card leaves its pieces empty; make and model keep the blank between them.
  EXPECT_TRUE(draft.contains("   • Marca e modello:  \r\n"));
  // Day, month and year are joined by single blanks, so three empty pieces leave four blanks in a
  // row. Empty hour and minutes leave just their colon.
  EXPECT_TRUE(draft.contains("La partenza avverrà in data    alle ore : presso"));
}

TEST_F(ReservationMailTest, TheAddressIsCheckedFirstThenTheCustomer) {
  click("cmdNuovo");
  // The focus starts on a field that is in neither check, so finding it on txtEmail later shows
  // that the refusal moved it.
  focusEmpty("txtSedeRit");
  click("cmdEmail");
  // Address and customer are both missing here, yet a single message comes: the first failed check
  // ends the command.
  EXPECT_EQ(messageTexts(),
            QStringList{"Attenzione: per inviare la conferma di prenotazione al cliente è "
                        "necessario indicare l'indirizzo di posta elettronica."});
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  EXPECT_EQ(focusedName(), "txtEmail");

  // The desktop keeps adding to its messages; without this the next comparison would see the
  // address warning as well.
  desktop.messages.clear();
  set("txtEmail", QString(80, 'x') + "@posta.test");
  click("cmdEmail");
  EXPECT_EQ(messageTexts(), QStringList{"Attenzione: per inviare la conferma di prenotazione è "
                                        "necessario indicare il nome del cliente."});
  EXPECT_EQ(focusedName(), "txtCliente");
  EXPECT_TRUE(desktop.opened.isEmpty());

  // The whole address goes into the link, beyond the 50 characters a record keeps.
  set("txtCliente", "Rossi Mario");
  click("cmdEmail");
  ASSERT_EQ(desktop.opened.size(), 1);
  // The address is 80 + 11 = 91 characters long. The question mark right after it shows that
  // nothing was cut off.
  EXPECT_TRUE(desktop.opened[0].startsWith("\"mailto:" + QString(80, 'x') + "@posta.test?"));
}

class ReservationCardTest : public ReservationWindowTest {
 protected:
  // The reference points into desktop.printed, so don't keep it across another print.
  const PreparedReport& printNow() {
    EXPECT_TRUE(PrintReservationCard());
    return desktop.printed.last();
  }
  // A member, so that it lasts for the whole test: the card's foot is compared with the constant
  // kTimestamp.
  FixedClock clock;
};

TEST_F(ReservationCardTest, TheCardPrintsWhatTheWindowShows) {
  click("cmdNuovo");
  fillCard();
  const PreparedReport& report = printNow();
  EXPECT_EQ(report.lines("txtTitolo").join(""), "SCHEDA PRENOTAZIONE VEICOLO");
  const struct {
    const char* label;
    const char* value;
  } rows[] = {
      {"Data partenza:", "07 Marzo 2024  -  Ora: 09:05"},
      {"Sede partenza:", "Roma"},
      {"Tipo veicolo:", "Autovettura  -  Posti: 5"},
      {"Marca:", "Fiat"},
      {"Modello:", "Panda"},
      {"Colore:", "Blu"},
      {"Alimentazione:", "GPL"},
      {"Targa:", "AB123CD"},
      {"Cognome e nome cliente:", "Rossi Mario"},
      {"Codice fiscale:", "RSSMRA80A01H501U"},
      {"Telefono preferenziale:", "06 123456"},
      {"Tel. cellulare:", "347 7654321"},
      {"E-mail:", "m.rossi@posta.test"},
      {"Data rientro:", "10 Marzo 2024  -  Ora: 18:30"},
      {"Sede rientro:", "Milano"},
  };
  // Card rows count from 1 and the table from 0, so row 14, the return date, is rows[13]. The
  // bound has to follow the table's length.
  for (int n = 1; n <= 15; ++n) {
    // With "titCampo" CardRow gives the row's caption; without a third argument it gives the value
    // beside it.
    EXPECT_EQ(CardRow(report, n, "titCampo"), rows[n - 1].label) << n;
    EXPECT_EQ(CardRow(report, n), rows[n - 1].value) << n;
  }
  EXPECT_EQ(report.lines("txtCalce").join(""), kTimestamp);
  EXPECT_EQ(report.lines("txtCampo17").join(""), "TRATTAMENTO DEI DATI PERSONALI");
  EXPECT_EQ(report.lines("txtFirma").join(""), "Firma del Cliente per accettazione.");
  EXPECT_TRUE(
      report.lines("txtCampo16")
          .join(" ")
          .startsWith(
              "La presente scheda di prenotazione veicolo ha carattere soltanto informativo"));
  // Just a lower bound on the length; the wording of this long text is not compared.
  EXPECT_GT(report.lines("txtCampo18").join(" ").size(), 1400);
  EXPECT_FALSE(QFileInfo::exists(archivePath()));
}

TEST_F(ReservationCardTest, AfterNewBothTimesPrintAsMidnightAndThePreviewMatches) {
  click("cmdNuovo");
  const PreparedReport& report = printNow();
  // Day and month are empty after New while the year is filled in, so the two joining blanks lead
  // the text. The empty time becomes 00:00.
  EXPECT_EQ(CardRow(report, 1), "  2024  -  Ora: 00:00");
  EXPECT_EQ(CardRow(report, 14), "  2024  -  Ora: 00:00");
  // Vehicle type and seats are both empty, which leaves just the text that joins them.
  EXPECT_EQ(CardRow(report, 3), "  -  Posti: ");
  click("cmdAnteprima");
  ASSERT_EQ(desktop.previewed.size(), 1);
  // Previews are collected in a list apart from the prints, so the earlier print cannot satisfy
  // this check.
  EXPECT_EQ(CardRow(desktop.previewed[0], 1), "  2024  -  Ora: 00:00");
}

}  // namespace
