// The reservation windows' help topics, the editor's status hints and its typing limits.
#include <gtest/gtest.h>

#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/dialogs/help.h"
#include "reservation_window.h"
#include "reservations/frm_exp_prenotazioni.h"
#include "reservations/frm_riep_prenotazioni.h"
#include "support/result_list_driver.h"

namespace {

class ReservationTextsTest : public ReservationWindowTest {
 protected:
  // The titles of the help windows opened while `act` runs.
  QStringList helpTitles(const std::function<void()>& act) {
    QStringList titles;
    // Runs while a dialog is open, which is the one moment its label can be read. Dialogs of
    // another class make the cast null and are passed over.
    desktop.onModal = [&](QDialog& d) {
      if (auto* help = qobject_cast<TfrmGuida*>(&d)) titles << help->lblTitolo->text();
    };
    act();
    // The handler refers to the local list, so it must be gone before this method returns.
    desktop.onModal = nullptr;
    return titles;
  }
};

TEST_F(ReservationTextsTest, HelpTopicsHaveTheirTitlesParagraphsAndLengths) {
  // The length counts the QString's characters over the whole text, an accented letter as one. A
  // change to a help text, even by one letter, needs its row here changed too.
  const struct {
    HelpTopic topic;
    const char* title;
    int paragraphs;
    int length;
  } topics[] = {
      {HelpTopics::Prenotazioni, "Applicazione Prenotazioni Veicoli", 6, 2234},
      {HelpTopics::ExpPrenotazioni, "Esportazione archivio prenotazioni veicoli in Microsoft Excel",
       3, 729},
      {HelpTopics::RiepPrenotazioni, "Riepilogo prenotazioni veicoli", 3, 863},
  };
  for (const auto& t : topics) {
    EXPECT_EQ(QString::fromUtf8(t.topic.title), t.title);
    EXPECT_EQ(HelpParagraphs(t.topic).size(), t.paragraphs) << t.title;
    EXPECT_EQ(HelpText(t.topic).size(), t.length) << t.title;
  }

  // The card's help command and the year panel's picture open the same topic.
  EXPECT_EQ(helpTitles([&] { click("cmdGuida"); }),
            QStringList{"Applicazione Prenotazioni Veicoli"});
  // Hiding and showing the editor brings back the year panel that holds imgGuida. The year must
  // then be opened again before the card's commands are used.
  w->hide();
  w->show();
  EXPECT_EQ(helpTitles([&] { click("imgGuida"); }),
            QStringList{"Applicazione Prenotazioni Veicoli"});

  // A summary's help is reached from its selection panel and from its grid alike.
  openYear("2024");
  QStringList titles;
  // This handler is entered again from within itself: a click in the summary opens the help window
  // while the summary's own call is still running. The help branch then adds the title, once for
  // each of the two clicks.
  desktop.onModal = [&](QDialog& d) {
    if (auto* help = qobject_cast<TfrmGuida*>(&d)) titles << help->lblTitolo->text();
    if (qobject_cast<TfrmRiepMensilePren*>(&d)) {
      QTest::mouseClick(Part(d, "icoGuida"), Qt::LeftButton);
      QTest::mouseClick(Part(d, "cmdGuida"), Qt::LeftButton);
    }
  };
  click("cmdRiepMensile");
  desktop.onModal = nullptr;
  EXPECT_EQ(titles, QStringList(2, "Riepilogo prenotazioni veicoli"));
}

TEST_F(ReservationTextsTest, CommandsShowTheirHintsInTheStatusStrip) {
  // Read before the mouse has been over anything: this is the text the strip starts with.
  EXPECT_EQ(panInfo()->text(), "Pronto per stampare una nuova scheda...");
  const struct {
    const char* command;
    const char* hint;
  } hints[] = {
      {"cmdSalva", "Salva la scheda corrente in archivio."},
      {"cmdRiepGiornaliero", "Visualizza il riepilogo giornaliero delle prenotazioni veicoli."},
      {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle prenotazioni veicoli."},
      {"cmdEmail", "Invia al cliente una e-mail di conferma prenotazione."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"impVeicolo", "Importa i dati dal parco automezzi."},
      {"impCliente", "Importa i dati dall'archivio anagrafico dei clienti."},
      {"impRiconsegna", "Inserisci la data e l'ora corrente."},
  };
  for (const auto& h : hints) {
    hover(part(h.command));
    EXPECT_EQ(panInfo()->text(), h.hint) << h.command;
  }
  // The sections and the date and time groups empty it.
  for (const char* background : {"shpSezione02", "grpDataRit", "grpOraRit", "grpOraRic"}) {
    // A hint is put up first, so that the empty strip is the background's doing and not left from
    // the round before.
    hover(part("cmdSalva"));
    hover(part(background));
    EXPECT_EQ(panInfo()->text(), "") << background;
  }
}

TEST_F(ReservationTextsTest, TypingStopsAtEachFieldsCapacityButTheEnterRingGoesOn) {
  const struct {
    const char* field;
    int limit;
  } limits[] = {{"txtSedeRit", 50}, {"txtPosti", 30}, {"txtCodFisc", 16}, {"txtEmail", 50}};
  for (const auto& l : limits) {
    focusEmpty(l.field);
    // Five letters more than fit: for txtPosti 35 are typed and 30 must remain.
    type(QString(l.limit + 5, QLatin1Char('a')));
    EXPECT_EQ(text(l.field).size(), l.limit) << l.field;
  }
  focusEmpty("txtTarga");
  type("ab12");
  // The plate turns small letters into capitals as they are typed.
  EXPECT_EQ(text("txtTarga"), "AB12");
  // From the last field of the ring back to the first.
  focusEmpty("txtSedeRic");
  press(Qt::Key_Return);
  EXPECT_EQ(focusedName(), "txtGiornoRit");
  focusEmpty("txtEmail");
  press(Qt::Key_Return);
  // Enter leads from the customer's last field on to the return date, the same order in which
  // kReservationCard lists them.
  EXPECT_EQ(focusedName(), "txtGiornoRic");
}

}  // namespace
