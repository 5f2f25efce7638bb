// Booking on the board: the day clicks and the one-day dialog, the interval dialog.
#include <QClipboard>
#include <QGuiApplication>

#include "planner/frm_giorno.h"
#include "planner/frm_intervallo.h"
#include "planner_window.h"

namespace {

// This fixture gives each test one vehicle and a way to work a modal dialog from inside the click
// that opens it. The tests then check the board's slots or the saved bytes.
class PlannerBookingTest : public PlannerWindowTest {
 protected:
  // The base class is set up first and the fleet added after it, before a test opens a board that
  // needs the vehicle.
  void SetUp() override {
    PlannerWindowTest::SetUp();
    addFleet({Vehicle("Autovettura", "MARCAX", "MOD1", "AB123CD")});
  }
  // What a one-day dialog showed when it opened.
  struct Opened {
    QString tag, title, vehicle, text;
    // This is taken from whether the booked icon is hidden, so it records what the dialog showed
    // and not what the day's text implies.
    bool bookedLegend = false;
  };
  // Clicks the day; `act` then works the dialog (nothing: it is just closed).
  std::optional<Opened> clickDayWith(int slot, const std::function<void(TfrmGiorno&)>& act = {},
                                     bool booked = false) {
    // It stays empty if the click opens no dialog, which is how a refused day is told from one
    // that opened blank.
    std::optional<Opened> seen;
    desktop.onModal = [&](QDialog& d) {
      // The cast is to a reference, so a dialog of another type throws here instead of being read
      // as a day dialog.
      auto& dialog = dynamic_cast<TfrmGiorno&>(d);
      // The values are copied before `act` runs, so they show the dialog as it opened, whatever
      // the test then does to it.
      seen = Opened{dialog.lblMemory()->text(), dialog.infGiorno()->text(),
                    dialog.infCamera()->text(), dialog.txtPrenotazione()->text(),
                    !dialog.findChild<QWidget*>("icoOccupata")->isHidden()};
      if (act) act(dialog);
    };
    clickDay(slot, booked);
    // The handler refers to locals of this function, so it must not outlive the call.
    desktop.onModal = nullptr;
    return seen;
  }
  static void press(QDialog& dialog, const char* button) {
    dialog.findChild<QPushButton*>(button)->click();
  }
  // The icons are looked up as plain widgets, which have no `click()`, so they get a real mouse
  // click.
  static void pressIcon(QDialog& dialog, const char* icon) {
    QTest::mouseClick(dialog.findChild<QWidget*>(icon), Qt::LeftButton);
  }
};

TEST_F(PlannerBookingTest, ADayOpensItsDialogWithTagTitleVehicleAndText) {
  openBoard("2024");
  // Slots number the days of a leap year, whatever the year shown. 27 June is 31 + 29 + 31 + 30 +
  // 31 + 27 = 179, and 31 December is 366.
  const struct {
    int slot;
    const char* tag;
    const char* title;
  } days[] = {
      {1, "gen_01", "Prenotazione del 1 gennaio 2024"},
      {179, "giu_27", "Prenotazione del 27 giugno 2024"},
      {60, "feb_29", "Prenotazione del 29 febbraio 2024"},
      {366, "dic_31", "Prenotazione del 31 dicembre 2024"},
  };
  for (const auto& d : days) {
    const std::optional<Opened> seen = clickDayWith(d.slot);
    ASSERT_TRUE(seen) << d.tag;
    EXPECT_EQ(seen->tag, d.tag);
    EXPECT_EQ(seen->title, d.title);
    EXPECT_EQ(seen->vehicle, "MARCAX MOD1");
    EXPECT_EQ(seen->text, "");
    EXPECT_FALSE(seen->bookedLegend);
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(PlannerBookingTest, ApplyBooksTrimmedFreesOnBlankAndCancelKeepsTheDay) {
  openBoard("2024");
  clickDayWith(1, [](TfrmGiorno& d) {
    d.txtPrenotazione()->setText("  Rossi  ");
    press(d, "btnChiudi");
  });
  EXPECT_EQ(dayText(1), "Rossi");
  EXPECT_TRUE(shownBooked(1));

  // Booked: the booked picture opens the same dialog, with the text and the booked legend.
  std::optional<Opened> seen = clickDayWith(
      1,
      [](TfrmGiorno& d) {
        // Clearing empties the dialog at once, as the legend shows, but Cancel then drops the
        // change and the day keeps "Rossi".
        pressIcon(d, "cmdCancella");
        EXPECT_TRUE(d.findChild<QWidget*>("icoOccupata")->isHidden());
        press(d, "btnAnnulla");
      },
      true);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->tag, "gen_01");
  EXPECT_EQ(seen->text, "Rossi");
  EXPECT_TRUE(seen->bookedLegend);
  EXPECT_EQ(dayText(1), "Rossi");
  EXPECT_TRUE(shownBooked(1));

  clickDayWith(
      1,
      [](TfrmGiorno& d) {
        // Applying blanks is the way to free a booked day: the text is trimmed to nothing and the
        // slot turns free.
        d.txtPrenotazione()->setText("   ");
        press(d, "btnChiudi");
      },
      true);
  EXPECT_EQ(dayText(1), "");
  EXPECT_FALSE(shownBooked(1));

  clickDayWith(2, [](TfrmGiorno& d) {
    d.txtPrenotazione()->setText("Verdi");
    press(d, "btnChiudi");
  });
  closeBoard();
  const QByteArray bytes = ReadFileBytes(planPath("AB123CD", "2024"));
  // Day 1 was booked and then freed, so its length byte is back to zero.
  EXPECT_EQ(bytes.mid(184, 1), QByteArray(1, '\0'));
  // Day 2 follows at 184 + 51 = 235. The 5 is the length of the name after it.
  EXPECT_EQ(bytes.mid(235, 6), QByteArray("\x05"
                                          "Verdi"));
}

TEST_F(PlannerBookingTest, EnterAndEscapeInTheTextPressNeitherButtonAndAWrongTagWritesNothing) {
  openBoard("2024");
  clickDayWith(5, [](TfrmGiorno& d) {
    d.txtPrenotazione()->setText("Neri");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
      QTest::keyClick(d.txtPrenotazione(), key);
    // Escape is sent to the button as well, since a dialog would normally close on it wherever the
    // focus is.
    QTest::keyClick(d.findChild<QPushButton*>("btnChiudi"), Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
  });
  // The dialog was closed without either button, so the text typed in it never reaches the board.
  EXPECT_EQ(dayText(5), "");
  // Enter on a focused button presses it, as Space does.
  clickDayWith(6, [](TfrmGiorno& d) {
    d.txtPrenotazione()->setText("Neri");
    // `QApplication::focusWidget()` answers for the active window, so the dialog has to be made
    // active before the key is sent to the focused button.
    QApplication::setActiveWindow(&d);
    d.findChild<QPushButton*>("btnChiudi")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(dayText(6), "Neri");

  clickDayWith(5, [](TfrmGiorno& d) {
    // The tag names the day to write. Blanks around it are ignored but its case counts: "Gen_05"
    // closes the dialog and books nothing, while " gen_05 " below does book slot 5.
    d.lblMemory()->setText(" Gen_05 ");
    d.txtPrenotazione()->setText("Neri");
    press(d, "btnChiudi");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(dayText(5), "");
  clickDayWith(5, [](TfrmGiorno& d) {
    d.lblMemory()->setText(" gen_05 ");
    d.txtPrenotazione()->setText("Neri");
    press(d, "btnChiudi");
  });
  EXPECT_EQ(dayText(5), "Neri");
}

TEST_F(PlannerBookingTest, TheLegendFollowsTheTextAndTheTextHoldsFiftyCharacters) {
  openBoard("2024");
  clickDayWith(7, [](TfrmGiorno& d) {
    QLineEdit* text = d.txtPrenotazione();
    // Besides returning the state, this checks on each call that exactly one of the booked and
    // free icons is shown and that the second booked icon agrees with the first.
    auto booked = [&d] {
      const bool shown = !d.findChild<QWidget*>("icoOccupata")->isHidden();
      EXPECT_NE(shown, !d.findChild<QWidget*>("icoLibera")->isHidden());
      EXPECT_EQ(shown, !d.findChild<QWidget*>("icnOccupata")->isHidden());
      return shown;
    };
    // A lone blank leaves the day free, by the same trimming rule that applies on saving. The
    // letter after it turns the legend, and deleting the letter turns it back.
    QTest::keyClick(text, Qt::Key_Space);
    EXPECT_FALSE(booked());
    QTest::keyClick(text, Qt::Key_A);
    EXPECT_TRUE(booked());
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_FALSE(booked());
    text->setText(QString(50, QLatin1Char('b')));
    // The field already holds 50 characters, so the key must change nothing.
    QTest::keyClick(text, Qt::Key_C);
    EXPECT_EQ(text->text(), QString(50, QLatin1Char('b')));
  });
}

TEST_F(PlannerBookingTest, CopyWarnsOnABlankTextAndOtherwiseCopiesItAsItStands) {
  openBoard("2024");
  // The clipboard starts with a known text, so the final check cannot pass on something left there
  // earlier.
  QGuiApplication::clipboard()->setText("prima");
  clickDayWith(8, [](TfrmGiorno& d) {
    d.txtPrenotazione()->setText("   ");
    pressIcon(d, "cmdClipboard");
    // The blanks around the name are there on purpose: booking trims the text, copying must not.
    d.txtPrenotazione()->setText("  Rossi 333  ");
    pressIcon(d, "cmdClipboard");
  });
  // The first message belongs to the blank text, the second to the copy that went through.
  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: il campo di testo non contiene nessun dato da copiare in memoria.");
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Info);
  EXPECT_EQ(desktop.messages[1].text,
            "Il contenuto del campo di testo è stato copiato in memoria.");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "  Rossi 333  ");
}

TEST_F(PlannerBookingTest, TwentyNinthOfFebruaryOpensOnlyInLeapYears) {
  const QString refusal = QStringLiteral(
      "Attenzione: la data 29/02/%1 non esiste.\n\r\n\r"
      "Per poter effettuare la prenotazione è necessario indicare una data valida.");
  // Two leap years and two common ones. 2000 and 2100 are both century years, but only 2000
  // divides by 400, so a plain test for division by 4 would fail on 2100.
  for (const char* year : {"2024", "2000", "2023", "2100"}) {
    const bool leap = QString(year) == "2024" || QString(year) == "2000";
    desktop.messages.clear();
    openBoard(year);
    board()->setDay(60, "Scritto");  // a text does not change the rule
    // The list is emptied after the board is open, so that any window in it afterwards was opened
    // by the click on the day.
    desktop.modalWindows.clear();
    // The slot was given a text above, so the click goes to the booked picture.
    const std::optional<Opened> seen = clickDayWith(60, {}, true);
    EXPECT_EQ(seen.has_value(), leap) << year;
    if (leap) {
      EXPECT_EQ(seen->title, QStringLiteral("Prenotazione del 29 febbraio ") + year);
      EXPECT_TRUE(desktop.messages.isEmpty());
    } else {
      ASSERT_EQ(desktop.messages.size(), 1) << year;
      EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
      EXPECT_EQ(desktop.messages[0].text, refusal.arg(year));
      EXPECT_TRUE(desktop.modalWindows.isEmpty());
    }
    closeBoard();
  }
}

// The interval dialog, filled and applied from the board's command.
class PlannerIntervalTest : public PlannerBookingTest {
 protected:
  // Values are kept as text, just as a user would type them, so that empty, impossible and oddly
  // cased dates can be entered too.
  struct Entry {
    const char* startDay;
    const char* startMonth;
    const char* endDay;
    const char* endMonth;
    const char* text;
  };
  // Applies the entry once; the dialog stays open unless the marking ran.
  bool applyInterval(const Entry& e, bool yes = true) {
    bool closed = false;
    // One answer is queued for the one question the dialog can ask, which comes only after the
    // checks have passed.
    desktop.answers = {yes ? BoxAnswer::Yes : BoxAnswer::No};
    desktop.onModal = [&](QDialog& d) {
      const std::pair<const char*, const char*> combos[] = {{"txtGiornoInizio", e.startDay},
                                                            {"txtMeseInizio", e.startMonth},
                                                            {"txtGiornoFine", e.endDay},
                                                            {"txtMeseFine", e.endMonth}};
      // `setEditText` puts the value in without going through the list or the keyboard, so entries
      // the combos would not accept from typing still reach the checks.
      for (const auto& [name, value] : combos) d.findChild<QComboBox*>(name)->setEditText(value);
      d.findChild<QLineEdit*>("txtPrenotazione")->setText(e.text);
      press(d, "btnChiudi");
      // Whether the dialog closed is read here, straight after the button and before control
      // returns to the board.
      closed = !d.isVisible();
      focus = d.focusWidget() ? d.focusWidget()->objectName() : QString();
    };
    QTest::mouseClick(component<QWidget>("frmPlanning", "cmdIntervallo"), Qt::LeftButton);
    desktop.onModal = nullptr;
    // If a check stops the entry, the question is never asked and its answer is still queued. Left
    // there, it would answer some later question.
    desktop.answers.clear();
    return closed;
  }
  // The name of the widget that had the focus after the last attempt, or an empty string if none
  // had it.
  QString focus;
};

TEST_F(PlannerIntervalTest, OpensWithTheBoardsYearAndVehicleAndEmptyDates) {
  openBoard("2024");
  desktop.onModal = [](QDialog& d) {
    auto& dialog = dynamic_cast<TfrmIntervallo&>(d);
    EXPECT_EQ(dialog.windowTitle(), " Prenotazione noleggio veicolo per intervallo di tempo");
    EXPECT_EQ(dialog.lblAnnoInizio()->text(), "2024");
    EXPECT_EQ(dialog.lblAnnoFine()->text(), "2024");
    EXPECT_EQ(dialog.infCamera()->text(), "MARCAX MOD1");
    for (const char* combo : {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"})
      EXPECT_EQ(dialog.findChild<QComboBox*>(combo)->currentText(), "") << combo;
    // The focus starts on the name, although the dates are checked first.
    EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QWidget*>("txtPrenotazione"));
  };
  QTest::mouseClick(component<QWidget>("frmPlanning", "cmdIntervallo"), Qt::LeftButton);
}

TEST_F(PlannerIntervalTest, ChecksComeInOrderWithTheirTextsAndFocus) {
  openBoard("2023");
  // Each row gets past the checks of the rows above it and stops at the next one. Later faults may
  // be present as well: in the fifth row both dates are impossible and the name is blank, yet only
  // the start date is reported.
  const struct {
    Entry entry;
    BoxKind kind;
    const char* text;
    const char* focus;
  } cases[] = {
      {{"", "", "", "", ""},
       BoxKind::Warning,
       "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.",
       "txtGiornoInizio"},
      {{"01", "", "", "", ""},
       BoxKind::Warning,
       "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.",
       "txtMeseInizio"},
      {{"01", "Marzo", "", "", ""},
       BoxKind::Warning,
       "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.",
       "txtGiornoFine"},
      {{"01", "Marzo", "31", "", ""},
       BoxKind::Warning,
       "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.",
       "txtMeseFine"},
      {{"31", "Aprile", "31", "Giugno", ""},
       BoxKind::Plain,
       "Attenzione: la data 31/04/2023 di inizio intervallo non esiste.\n\r\n\rPer poter "
       "effettuare la prenotazione è necessario indicare una data valida.",
       "txtGiornoInizio"},
      {{"01", "Marzo", "29", "Febbraio", ""},
       BoxKind::Plain,
       "Attenzione: la data 29/02/2023 di fine intervallo non esiste.\n\r\n\rPer effettuare la "
       "prenotazione è necessario indicare una data valida.",
       "txtGiornoFine"},
      {{"10", "Marzo", "09", "marzo", "Rossi"},
       BoxKind::Plain,
       "Attenzione: la data di fine intervallo (09/03/2023) non può essere anteriore a quella di "
       "inizio intervallo (10/03/2023).\n\r\n\rPer effettuare la prenotazione è necessario "
       "indicare un intervallo di tempo valido.",
       "txtPrenotazione"},
      {{"10", "Marzo", "12", "Marzo", "   "},
       BoxKind::Warning,
       "Attenzione: per effettuare la prenotazione è necessario indicare il nome del cliente.",
       "txtPrenotazione"},
      {{"10", "Marzo", "12", "Marzo", "Rossi"},
       BoxKind::Confirm,
       "INTERVALLO SELEZIONATO:  DAL  10/03/2023 AL 12/03/2023.\r\n\r\nSi conferma la "
       "prenotazione?",
       "txtPrenotazione"},
  };
  for (const auto& c : cases) {
    desktop.messages.clear();
    // The answer is No, so the last row, which passes every check, also leaves the dialog open and
    // books nothing.
    EXPECT_FALSE(applyInterval(c.entry, false)) << c.text;
    // Exactly one message shows that checking stops at the first fault.
    ASSERT_EQ(desktop.messages.size(), 1) << c.text;
    EXPECT_EQ(desktop.messages[0].kind, c.kind) << c.text;
    EXPECT_EQ(desktop.messages[0].text, c.text);
    EXPECT_EQ(desktop.messages[0].asker, "frmIntervallo")
        << c.text;  // over the dialog, not the board
    EXPECT_EQ(focus, c.focus) << c.text;
  }
  // After all the refused attempts the whole year must still be free.
  for (int slot = 1; slot <= kDaySlots; ++slot) EXPECT_FALSE(shownBooked(slot)) << slot;
}

TEST_F(PlannerIntervalTest, ConfirmedIntervalsBookEveryDayBetweenTheirBounds) {
  openBoard("2023");
  // In slots, 8, 11 and 13 March are 68, 71 and 73. The interval from 10 to 12 March covers 70 to
  // 72, so the middle text must be replaced and the outer two must stay.
  board()->setDay(68, "Prima");
  board()->setDay(71, "Vecchio");
  board()->setDay(73, "Dopo");
  EXPECT_TRUE(applyInterval({"10", "Marzo", "12", "Marzo", "  Rossi  "}));
  EXPECT_EQ(dayText(68), "Prima");
  // Slot 69 is 9 March, the day just before the interval, and catches a start that is one too
  // early.
  EXPECT_FALSE(shownBooked(69));
  for (int slot : {70, 71, 72}) {
    EXPECT_EQ(dayText(slot), "Rossi");
    EXPECT_TRUE(shownBooked(slot));
  }
  EXPECT_EQ(dayText(73), "Dopo");

  // The interval runs from slot 59 to slot 61. Slot 60 lies between them but is no day of 2023, so
  // the marking has to step over it.
  EXPECT_TRUE(applyInterval({"28", "Febbraio", "01", "Marzo", "Bianchi"}));
  EXPECT_EQ(dayText(59), "Bianchi");
  EXPECT_EQ(dayText(60), "");  // no 29 February in 2023
  EXPECT_EQ(dayText(61), "Bianchi");
  EXPECT_EQ(dayText(58), "");
  closeBoard();

  openBoard("2024");
  // The whole leap year is booked, slot 60 included. The months are in upper and lower case to
  // show that case does not matter.
  EXPECT_TRUE(applyInterval({"01", "GENNAIO", "31", "dicembre", "Tutto"}));
  for (int slot = 1; slot <= kDaySlots; ++slot) EXPECT_EQ(dayText(slot), "Tutto") << slot;
  closeBoard();
  const QByteArray bytes = ReadFileBytes(planPath("AB123CD", "2024"));
  // Slot 60 starts at 184 + 59 * 51 = 3193, so 29 February is stored in its place and not only
  // shown.
  EXPECT_EQ(bytes.mid(DayOffset(60), 6), QByteArray("\x05"
                                                    "Tutto"));
}

TEST_F(PlannerIntervalTest, NoInTheConfirmationBooksNothingAndCancelClosesAsItIs) {
  openBoard("2024");
  // False means the dialog was still open after the No, so the user could correct the entry.
  EXPECT_FALSE(applyInterval({"10", "Marzo", "12", "Marzo", "Rossi"}, false));
  EXPECT_EQ(dayText(70), "");
  desktop.onModal = [](QDialog& d) {
    d.findChild<QComboBox*>("txtGiornoInizio")->setEditText("10");
    d.findChild<QLineEdit*>("txtPrenotazione")->setText("Rossi");
    // Cancel closes a half-filled dialog without running the checks: no message is expected, and
    // the day stays free.
    press(d, "btnAnnulla");
    EXPECT_FALSE(d.isVisible());
  };
  QTest::mouseClick(component<QWidget>("frmPlanning", "cmdIntervallo"), Qt::LeftButton);
  EXPECT_EQ(dayText(70), "");
}

TEST_F(PlannerIntervalTest, CombosTakeOnlyListValuesAndEnterWalksTheChain) {
  openBoard("2024");
  desktop.onModal = [](QDialog& d) {
    auto* startDay = d.findChild<QComboBox*>("txtGiornoInizio");
    auto* startMonth = d.findChild<QComboBox*>("txtMeseInizio");
    auto* endDay = d.findChild<QComboBox*>("txtGiornoFine");
    auto* endMonth = d.findChild<QComboBox*>("txtMeseFine");
    auto* name = d.findChild<QLineEdit*>("txtPrenotazione");
    startDay->setFocus();
    // Neither key leaves anything in the combo: the days are listed with two digits, as in "07",
    // and letters are no part of them.
    QTest::keyClick(startDay, Qt::Key_5);
    QTest::keyClick(startDay, Qt::Key_A);
    EXPECT_EQ(startDay->currentText(), "");
    startDay->setEditText("07");
    // One Backspace empties the whole value instead of leaving "0", which is not in the list.
    QTest::keyClick(startDay, Qt::Key_Backspace);
    EXPECT_EQ(startDay->currentText(), "");

    // Leaving a combo keeps a value of its list (a month in any case) and empties anything else.
    const std::pair<QComboBox*, const char*> kept[] = {
        {startDay, "07"}, {startMonth, " MARZO "}, {endDay, "7"}, {endMonth, "Marzolino"}};
    for (const auto& [combo, text] : kept) combo->setEditText(text);
    startDay->setFocus();
    // Each Return leaves the current field, which is also what triggers the check of its value, so
    // the walk has to be finished before the texts are compared.
    for (QWidget* next : std::initializer_list<QWidget*>{startMonth, endDay, endMonth, name,
                                                         d.findChild<QWidget*>("btnChiudi")}) {
      // The key goes to whatever has the focus now, so each step depends on the one before having
      // moved it.
      QTest::keyClick(d.focusWidget(), Qt::Key_Return);
      EXPECT_EQ(d.focusWidget(), next) << next->objectName().toStdString();
    }
    // The last Return moved the focus onto the button but did not press it.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(startDay->currentText(), "07");
    EXPECT_EQ(startMonth->currentText(), " MARZO ");
    EXPECT_EQ(endDay->currentText(), "");
    EXPECT_EQ(endMonth->currentText(), "");
    EXPECT_TRUE(d.findChild<QWidget*>("effGiornoInizio")->isHidden());
  };
  QTest::mouseClick(component<QWidget>("frmPlanning", "cmdIntervallo"), Qt::LeftButton);
  // Emptying a wrong value happens silently; the messages about dates come only when the entry is
  // applied.
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
