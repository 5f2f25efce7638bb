// The reservation editor: its year step, the checks of a save in their order with their exact
// texts, the record it writes byte for byte, the list-only date and time fields, the new card,
// navigation and the windows it opens.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

#include "common/program_folder.h"
#include "common/ui/message_box.h"
#include "reports/report_test_support.h"
#include "reservation_window.h"
#include "reservations/frm_riep_prenotazioni.h"
#include "support/archive_records.h"

namespace {

// Drives the reservation editor as a user would, by setting fields, clicking commands and moving
// the focus, then checks message boxes, focus and the bytes of the archive. The tests begin with
// the editor already opened on 2024, whose archive file does not exist until something creates it.
// Message boxes and modal windows are collected by the desktop object instead of waiting for a
// user, so a test clears that list whenever earlier messages would spoil a comparison. Times that
// come from the clock are fixed with FixedClock.
const QString kDateAdvice =
    QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");

// Adds to the shared window fixture one helper for saves that must be refused. The helper expects
// that no archive file exists at all, so it can be called many times in a row but not after a
// successful save in the same test.
class ReservationEditorTest : public ReservationWindowTest {
 protected:
  // Saves the filled card with `changes` and expects the refusal `message` in a box of `kind`,
  // the focus on `focus` and nothing written.
  void expectRefused(std::initializer_list<std::pair<const char*, const char*>> changes,
                     BoxKind kind, const QString& message, const char* focus) {
    // Each call starts again from a new, completely filled card, so only the given changes can
    // cause the refusal and nothing carries over from the previous case.
    click("cmdNuovo");
    fillCard();
    // Away from the lists first: a save applies the focused field's exit rule, and a list
    // would empty a text such as "7" (as a damaged record could hold).
    edit("txtSedeRit")->setFocus();
    QApplication::processEvents();
    for (const auto& [name, value] : changes) set(name, QString::fromUtf8(value));
    // Only boxes shown by the save itself may count.
    desktop.messages.clear();
    click("cmdSalva");
    // Must stop here on failure, because the next lines read the first message.
    ASSERT_EQ(desktop.messages.size(), 1) << message.toStdString();
    EXPECT_EQ(desktop.messages[0].text.toStdString(), message.toStdString());
    EXPECT_EQ(desktop.messages[0].kind, kind) << message.toStdString();
    // A null focus means that the refusal is not tied to one field, as with two dates in the wrong
    // order.
    if (focus) {
      EXPECT_EQ(focusedName(), focus) << message.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(archivePath())) << message.toStdString();
  }
};

// Follows the window through its two states: the card for an opened year, and the panel asking for
// the year. Opening a year only names the file; it is not created yet.
TEST_F(ReservationEditorTest, TheYearStepNamesTheYearsFileAndShowsTheCard) {
  EXPECT_EQ(label("lblFile")->text(), ProgramFolder() + "2024.car");
  // On screen: the year beside both dates, and nowhere the design text.
  EXPECT_EQ(shownLabels("2024"), (QStringList{"lblAnnoRic", "lblAnnoRit"}));
  EXPECT_EQ(shownLabels("ANNO"), QStringList());
  EXPECT_EQ(w->windowTitle(), " Movira 4.0 - Prenotazione veicoli anno 2024");
  EXPECT_FALSE(w->panAvvio()->isVisible());
  EXPECT_TRUE(w->panContainer()->isVisible());
  EXPECT_EQ(focusedName(), "txtGiornoRit");
  EXPECT_FALSE(QFileInfo::exists(archivePath()));

  // Shown again by the main menu: the year panel with the current year.
  w->hide();
  // Hiding and showing is enough to go back to the year step; the window object is the same one.
  w->show();
  // Keyboard focus is reported for the active window, and the focus is checked again below.
  QApplication::setActiveWindow(w);
  EXPECT_EQ(w->windowTitle(), " Movira 4.0 - Prenotazione Veicoli");
  EXPECT_TRUE(w->panAvvio()->isVisible());
  EXPECT_FALSE(w->panContainer()->isVisible());
  EXPECT_EQ(text("txtAnno"), CurrentYearText());

  // Three digits are refused before anything changes: the file label keeps the earlier year and no
  // "202.car" appears.
  openYear("202");
  ASSERT_EQ(messageTexts(),
            QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  EXPECT_EQ(focusedName(), "txtAnno");
  EXPECT_TRUE(w->panAvvio()->isVisible());
  EXPECT_EQ(label("lblFile")->text(), ProgramFolder() + "2024.car");
  EXPECT_FALSE(QFileInfo::exists(folder.file("202.car")));
}

// Most cases damage two fields at once, and the message must name the one checked first. That is
// how the table proves the order and not just the texts.
TEST_F(ReservationEditorTest, TheFieldChecksRunInOrderWithTheirOwnTexts) {
  const QString needs = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
  // Within a time both parts are checked for being empty before either is checked for two digits:
  // with minutes "" and hours "9" the minutes are reported, with "9" and "5" the hours. A single
  // blank counts as empty, as the return month and the model show. The last case pairs a missing
  // customer with the month "Marz": required fields come before the check of month names.
  const struct {
    std::initializer_list<std::pair<const char*, const char*>> changes;
    const char* tail;
    const char* focus;
  } cases[] = {
      {{{"txtGiornoRit", ""}, {"txtMeseRit", ""}},
       "il giorno del ritiro del veicolo.",
       "txtGiornoRit"},
      {{{"txtGiornoRit", "7"}, {"txtMeseRit", ""}},
       "il giorno del ritiro del veicolo usando due cifre.",
       "txtGiornoRit"},
      {{{"txtMeseRit", ""}, {"txtOreRit", ""}}, "il mese del ritiro del veicolo.", "txtMeseRit"},
      {{{"txtOreRit", ""}, {"txtMinutiRit", ""}}, "l'ora del ritiro del veicolo.", "txtOreRit"},
      {{{"txtMinutiRit", ""}, {"txtOreRit", "9"}},
       "i minuti dell'ora del ritiro del veicolo.",
       "txtMinutiRit"},
      {{{"txtOreRit", "9"}, {"txtMinutiRit", "5"}},
       "l'ora del ritiro del veicolo usando due cifre.",
       "txtOreRit"},
      {{{"txtMinutiRit", "5"}, {"txtGiornoRic", ""}},
       "i minuti dell'ora del ritiro del veicolo usando due cifre.",
       "txtMinutiRit"},
      {{{"txtGiornoRic", ""}}, "il giorno della riconsegna del veicolo.", "txtGiornoRic"},
      {{{"txtGiornoRic", "1"}},
       "il giorno della riconsegna del veicolo usando due cifre.",
       "txtGiornoRic"},
      {{{"txtMeseRic", " "}}, "il mese della riconsegna del veicolo.", "txtMeseRic"},
      {{{"txtOreRic", ""}}, "l'ora della riconsegna del veicolo.", "txtOreRic"},
      {{{"txtMinutiRic", ""}, {"txtOreRic", "1"}},
       "i minuti dell'ora della riconsegna del veicolo.",
       "txtMinutiRic"},
      {{{"txtOreRic", "1"}}, "l'ora della riconsegna del veicolo usando due cifre.", "txtOreRic"},
      {{{"txtMinutiRic", "3"}, {"txtVeicolo", ""}},
       "i minuti dell'ora della riconsegna del veicolo usando due cifre.",
       "txtMinutiRic"},
      {{{"txtVeicolo", ""}, {"txtMarca", ""}}, "il tipo di veicolo.", "txtVeicolo"},
      {{{"txtMarca", ""}, {"txtModello", ""}}, "la marca del veicolo.", "txtMarca"},
      {{{"txtModello", " "}, {"txtTarga", ""}}, "il modello del veicolo.", "txtModello"},
      {{{"txtTarga", ""}, {"txtCliente", ""}}, "il numero di targa del veicolo.", "txtTarga"},
      {{{"txtCliente", ""}, {"txtMeseRit", "Marz"}}, "il nome del cliente.", "txtCliente"},
  };
  // The archive must still be missing after each case, so a case wrongly accepted would also make
  // the ones after it fail.
  for (const auto& c : cases)
    expectRefused(c.changes, BoxKind::Warning, needs + QString::fromUtf8(c.tail), c.focus);
}

// These checks run only once no required field is missing. They go from month names to dates that
// exist and then to the order of the two dates, with the pick-up before the return.
TEST_F(ReservationEditorTest, MonthsAndDatesAreCheckedAfterTheFieldsPickUpFirst) {
  const QString month =
      QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kDateAdvice;
  // Both months are wrong, so the focus shows which one is looked at first.
  expectRefused({{"txtMeseRit", "Marz"}, {"txtMeseRic", "Mrz"}}, BoxKind::Warning, month,
                "txtMeseRit");
  expectRefused({{"txtMeseRic", "Mrz"}}, BoxKind::Warning, month, "txtMeseRic");
  // April has 30 days. The return is moved to May so that it does not fall before the pick-up and
  // the missing day is the only thing wrong.
  expectRefused({{"txtGiornoRit", "31"}, {"txtMeseRit", "Aprile"}, {"txtMeseRic", "Maggio"}},
                BoxKind::Plain, "Attenzione: la data 31/04/2024 non esiste." + kDateAdvice,
                "txtGiornoRit");
  // The month in small letters is accepted by the save and becomes 04. It gets that far because
  // the text is set while the focus is elsewhere; leaving the list itself would have emptied it.
  expectRefused({{"txtGiornoRic", "31"}, {"txtMeseRic", "aprile"}}, BoxKind::Plain,
                "Attenzione: la data 31/04/2024 non esiste." + kDateAdvice, "txtGiornoRic");
  // Both dates exist, and only their order is wrong: 09/05/2024 comes before 10/05/2024. The
  // message quotes both, and no field is expected to take the focus.
  expectRefused({{"txtGiornoRit", "10"},
                 {"txtMeseRit", "Maggio"},
                 {"txtGiornoRic", "09"},
                 {"txtMeseRic", "Maggio"}},
                BoxKind::Plain,
                "Attenzione: la data di rientro del veicolo (09/05/2024) non può essere anteriore "
                "a quella di partenza (10/05/2024).\n\r\n\rPer poter salvare la prenotazione è "
                "necessario indicare un intervallo di tempo valido.",
                nullptr);
  // The card keeps its texts: the dates are built again by the next save.
  EXPECT_EQ(text("lblDataRit"), "10/05/2024");
  EXPECT_EQ(text("txtGiornoRic"), "09");
}

// The user gives only day and month, so the same entry is valid or not depending on the opened
// year: 2024 is a leap year, 2023 is not.
TEST_F(ReservationEditorTest, FebruaryTheTwentyNinthOnlyInALeapYear) {
  click("cmdNuovo");
  fillCard();
  set("txtGiornoRit", "29");
  set("txtMeseRit", "Febbraio");
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{"La scheda corrente è stata salvata in archivio."});
  EXPECT_EQ(stored(0, "DataRit"), "29/02/2024");

  // Returns to the year step so that another year can be opened in the same window.
  w->hide();
  w->show();
  openYear("2023");
  // Removes the confirmation of the first save, since the whole list is compared below.
  desktop.messages.clear();
  click("cmdNuovo");
  fillCard();
  set("txtGiornoRit", "29");
  set("txtMeseRit", "Febbraio");
  click("cmdSalva");
  EXPECT_EQ(messageTexts(),
            QStringList{"Attenzione: la data 29/02/2023 non esiste." + kDateAdvice});
  EXPECT_FALSE(QFileInfo::exists(folder.file("2023.car")));
}

// Only the dates are compared, not the hours: with both on 10/05/2024, a return at 08:30 after a
// pick-up at 09:05 is accepted. The minutes 05 and 30 come from the filled card.
TEST_F(ReservationEditorTest, ASameDayReturnAtAnEarlierHourIsSaved) {
  click("cmdNuovo");
  fillCard();
  for (const auto& [name, value] : {std::pair{"txtGiornoRit", "10"},
                                    {"txtMeseRit", "Maggio"},
                                    {"txtOreRit", "09"},
                                    {"txtGiornoRic", "10"},
                                    {"txtMeseRic", "Maggio"},
                                    {"txtOreRic", "08"}})
    set(name, value);
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{"La scheda corrente è stata salvata in archivio."});
  EXPECT_EQ(stored(0, "OraRit"), "09:05");
  EXPECT_EQ(stored(0, "OraRic"), "08:30");
}

// Checks the two ways a save writes: a new card is added at the end, while a card loaded from the
// archive is written back over its own record.
TEST_F(ReservationEditorTest, ASaveWritesEveryFieldByteForByteThenOverwritesInPlace) {
  EXPECT_EQ(saveNew(), "1");
  EXPECT_EQ(desktop.messages.last().text, "La scheda corrente è stata salvata in archivio.");
  EXPECT_EQ(desktop.messages.last().kind, BoxKind::Info);
  // The record holds the separate parts and also the texts built from them, such as DataRit from
  // day, month and year, or OraRit from hours and minutes. All of them must agree.
  const QByteArray expected = RecordOf(TPrenotazioneRecord, {{"GiornoRit", "07"},
                                                             {"MeseRit", "Marzo"},
                                                             {"AnnoRit", "2024"},
                                                             {"DataRit", "07/03/2024"},
                                                             {"OreRit", "09"},
                                                             {"MinutiRit", "05"},
                                                             {"OraRit", "09:05"},
                                                             {"GiornoRic", "10"},
                                                             {"MeseRic", "Marzo"},
                                                             {"AnnoRic", "2024"},
                                                             {"DataRic", "10/03/2024"},
                                                             {"OreRic", "18"},
                                                             {"MinutiRic", "30"},
                                                             {"OraRic", "18:30"},
                                                             {"SedeRit", "Roma"},
                                                             {"SedeRic", "Milano"},
                                                             {"Veicolo", "Autovettura"},
                                                             {"Marca", "Fiat"},
                                                             {"Modello", "Panda"},
                                                             {"Colore", "Blu"},
                                                             {"Posti", "5"},
                                                             {"Targa", "AB123CD"},
                                                             {"Alimentazione", "GPL"},
                                                             {"Cliente", "Rossi Mario"},
                                                             {"CodFisc", "RSSMRA80A01H501U"},
                                                             {"Recapito", "06 123456"},
                                                             {"TelCel", "347 7654321"},
                                                             {"Email", "m.rossi@posta.test"}});
  // One saved card makes the file exactly one record long, so the archive has no header or
  // trailer.
  ASSERT_EQ(archive().size(), kReservationSize);
  EXPECT_EQ(record(0), expected);
  // Eleven bytes from offset 19: the length 10, then the ten characters of the date. The literal
  // is split in two because in C++ a hex escape takes every hex digit that follows, so "\x0a07"
  // would not be read as the byte 10 followed by "07".
  EXPECT_EQ(record(0).mid(19, 11), QByteArray("\x0a"
                                              "07/03/2024"));
  // The same shape for the time at offset 36: the length 5 and five characters, six bytes in all.
  // The split is needed here too, since "09" would otherwise belong to the escape.
  EXPECT_EQ(record(0).mid(36, 6), QByteArray("\x05"
                                             "09:05"));

  EXPECT_EQ(saveNew("Bianchi Anna"), "2");
  // A stored card changed to another customer replaces its reservation.
  click("cmdPrimo");
  set("txtCliente", "Verdi Luca");
  // Copied after the field was changed but before the save, so any difference found below was
  // written by the save.
  const QByteArray before = archive();
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(desktop.messages.last().text,
            "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
  // The bytes outside record 0 must be identical; the customer of the second record is then read
  // back as a plain check.
  ExpectOnlyRecordReplaced(before, archive(), kReservationSize, 0);
  EXPECT_EQ(stored(0, "Cliente"), "Verdi Luca");
  EXPECT_EQ(stored(1, "Cliente"), "Bianchi Anna");
}

// A card is saved first, so that there is something on screen for the new card to clear.
TEST_F(ReservationEditorTest, NewCardSetsZeroTimesAndKeepsTheYear) {
  saveNew();
  click("cmdNuovo");
  // The empty position goes with the other texts: the save at the end of this test adds record 2
  // and leaves the stored one alone.
  for (const char* name : {"txtGiornoRit", "txtMeseRit", "txtGiornoRic", "txtMeseRic", "txtVeicolo",
                           "txtCliente", "txtEmail", "txtSedeRit", "lblPosizione"})
    EXPECT_EQ(text(name), "") << name;
  for (const char* name : {"txtOreRit", "txtMinutiRit", "txtOreRic", "txtMinutiRic"}) {
    EXPECT_EQ(text(name), "00") << name;
    // The "00" is only text in the box and no item of the list is selected, so code that reads
    // currentIndex would not see a time here.
    EXPECT_EQ(combo(name)->currentIndex(), -1) << name;
  }
  EXPECT_EQ(text("lblAnnoRit"), "2024");
  EXPECT_EQ(text("lblAnnoRic"), "2024");
  EXPECT_EQ(text("lblDataRit"), "07/03/2024");  // until the next save or load
  EXPECT_EQ(focusedName(), "txtGiornoRit");

  // Times never touched are saved as midnight.
  for (const auto& [name, value] : {std::pair{"txtGiornoRit", "01"},
                                    {"txtMeseRit", "Giugno"},
                                    {"txtGiornoRic", "02"},
                                    {"txtMeseRic", "Giugno"},
                                    {"txtVeicolo", "Furgone"},
                                    {"txtMarca", "Iveco"},
                                    {"txtModello", "Daily"},
                                    {"txtTarga", "ZZ999ZZ"},
                                    {"txtCliente", "Neri Carlo"}})
    set(name, value);
  // The four time fields are left out of the values above on purpose; the save must take the "00"
  // already shown as a complete two-digit entry.
  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(stored(1, "OraRit"), "00:00");
  EXPECT_EQ(stored(1, "OraRic"), "00:00");
}

// A card browsed from the archive shows its own years; a new card shows the opened one again,
// so that the next save dates the reservation in the year of its archive.
TEST_F(ReservationEditorTest, NewCardAfterACardOfAnotherYearShowsTheOpenedYearAgain) {
  // A damaged record, and a card copied from another year's archive.
  for (const char* year : {"`U", "2019"}) {
    SCOPED_TRACE(year);
    // Each round starts with a fresh archive, so the planted record is number 1 and the card saved
    // after it is number 2.
    QFile::remove(archivePath());
    // Written straight to the file, past the editor's checks, because the editor would not store
    // such a year itself.
    AppendToArchive(
        archivePath(), kReservationSize,
        {RecordOf(TPrenotazioneRecord,
                  {{"AnnoRit", year}, {"AnnoRic", year}, {"Cliente", "Vecchio Cliente"}})});
    click("cmdPrimo");
    // The stored year is shown as it stands, even when it is not a number; this is the state the
    // next card must not inherit.
    EXPECT_EQ(shownLabels(QString::fromUtf8(year)), (QStringList{"lblAnnoRic", "lblAnnoRit"}));
    EXPECT_EQ(saveNew(), "2");
    EXPECT_EQ(desktop.messages.last().text, "La scheda corrente è stata salvata in archivio.");
    EXPECT_EQ(shownLabels("2024"), (QStringList{"lblAnnoRic", "lblAnnoRit"}));
    // The labels are not enough: the stored year and both built dates must also carry 2024,
    // otherwise the reservation would sit in one year's archive under the date of another.
    EXPECT_EQ(stored(1, "AnnoRit"), "2024");
    EXPECT_EQ(stored(1, "DataRit"), "07/03/2024");
    EXPECT_EQ(stored(1, "DataRic"), "10/03/2024");
  }
}

// Two rules work together: keys are filtered while typing, and leaving a list throws away any text
// that is not one of its items. Texts put in by code pass the first rule and meet the second.
TEST_F(ReservationEditorTest, DateAndTimeListsTakeOnlyTheirOwnValues) {
  QWidget* day = focusEmpty("txtGiornoRit");
  // Neither key leaves anything in the field, the digit included.
  type("7x");
  EXPECT_EQ(text("txtGiornoRit"), "");
  set("txtGiornoRit", "07");
  // One press empties the whole entry; it does not leave "0" behind.
  press(Qt::Key_Backspace);
  EXPECT_EQ(text("txtGiornoRit"), "");
  // Return moves on to the next field, from the day to the month.
  press(Qt::Key_Return);
  EXPECT_EQ(focusedName(), "txtMeseRit");
  (void)day;

  // Leaving a list keeps one of its items and empties anything else.
  const struct {
    // An item must match with its case, so "marzo" is emptied although a save would understand it.
    // Blanks around an item are tolerated and kept: " Marzo " stays as it is. Numbers need both
    // digits, so "7" and "5" are emptied, and the ends of the ranges are tried with 31 and 32, 23
    // and 24, 59 and 60.
    const char* field;
    const char* text;
    const char* kept;
  } cases[] = {
      {"txtGiornoRit", "07", "07"}, {"txtGiornoRit", "32", ""},
      {"txtGiornoRit", "7", ""},    {"txtMeseRit", "Marzo", "Marzo"},
      {"txtMeseRit", "marzo", ""},  {"txtMeseRit", " Marzo ", " Marzo "},
      {"txtOreRit", "23", "23"},    {"txtOreRit", "24", ""},
      {"txtMinutiRit", "59", "59"}, {"txtMinutiRit", "60", ""},
      {"txtGiornoRic", "31", "31"}, {"txtMeseRic", "Dicembre", "Dicembre"},
      {"txtOreRic", "00", "00"},    {"txtMinutiRic", "5", ""},
  };
  for (const auto& c : cases) {
    // The field must have the focus first, since the rule under test runs when the focus leaves
    // it.
    focusEmpty(c.field);
    set(c.field, c.text);
    // Moving to an ordinary text field triggers the exit rule, and the events are processed before
    // the result is read.
    edit("txtSedeRit")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(c.field), c.kept) << c.field << " " << c.text;
  }
}

// The save shortens only what goes into the record, not what is on screen. The address has 55 + 11
// = 66 characters; after the save all 66 are still shown, and after loading the card again only
// the 50 that the Email field can hold.
TEST_F(ReservationEditorTest, ALongAddressIsShownWholeUntilTheCardIsReloaded) {
  click("cmdNuovo");
  fillCard();
  const QString address = QString(55, QLatin1Char('a')) + "@posta.test";
  set("txtEmail", address);
  click("cmdSalva");
  EXPECT_EQ(text("txtEmail"), address);
  click("cmdPrimo");
  EXPECT_EQ(text("txtEmail"), address.left(50));
}

// Moving past either end stays on the same card without a message; only an empty archive is
// announced.
TEST_F(ReservationEditorTest, NavigationOnEmptyAndStoredArchives) {
  click("cmdPrimo");
  EXPECT_EQ(messageTexts(), QStringList{"L'archivio non contiene nessuna scheda."});
  // Looking for the first card creates the missing file, unlike opening the year, which leaves it
  // absent.
  EXPECT_TRUE(QFileInfo::exists(archivePath()));
  set("lblPosizione", "3");
  // The position "3" was put in by hand and points to no record. With an empty archive the command
  // clears it.
  click("cmdAvanti");
  EXPECT_EQ(position(), "");

  saveNew("Primo Cliente");
  saveNew("Secondo Cliente");
  // Drops the boxes of the empty archive and of the two saves, so that the check at the end proves
  // the navigation silent.
  desktop.messages.clear();
  click("cmdPrimo");
  EXPECT_EQ(text("txtCliente"), "Primo Cliente");
  // Already on the first card, so the position stays 1; the same holds for moving forward from the
  // last one.
  click("cmdIndietro");
  EXPECT_EQ(position(), "1");
  click("cmdUltimo");
  EXPECT_EQ(text("txtCliente"), "Secondo Cliente");
  click("cmdAvanti");
  EXPECT_EQ(position(), "2");
  EXPECT_TRUE(desktop.messages.isEmpty());

  // A loaded record brings its own year and built texts.
  set("lblAnnoRit", "x");
  set("lblOraRic", "y");
  // The labels were overwritten with nonsense just before, so correct texts afterwards can only
  // have come from loading the record.
  click("cmdPrimo");
  EXPECT_EQ(text("lblAnnoRit"), "2024");
  EXPECT_EQ(text("lblOraRic"), "18:30");
}

// Each button fills its own group from the clock: the pick-up button must leave the return fields
// empty. The month is entered as the name used in the list, "Marzo" for month 3, and the numbers
// with two digits, so the result passes the checks of a save.
TEST_F(ReservationEditorTest, TodayButtonsFillDayMonthAndTimeButNotTheYear) {
  FixedClock clock;  // 05/03/2024 09:07:03
  click("cmdNuovo");
  set("lblAnnoRit", "2024");
  click("impRitiro");
  EXPECT_EQ(text("txtGiornoRit"), "05");
  EXPECT_EQ(text("txtMeseRit"), "Marzo");
  EXPECT_EQ(text("txtOreRit"), "09");
  EXPECT_EQ(text("txtMinutiRit"), "07");
  EXPECT_EQ(text("txtGiornoRic"), "");
  click("impRiconsegna");
  EXPECT_EQ(text("txtGiornoRic"), "05");
  EXPECT_EQ(text("txtMeseRic"), "Marzo");
  EXPECT_EQ(text("txtMinutiRic"), "07");
  // The year belongs to the opened archive and not to the clock. Both are 2024 here, so this line
  // alone would not show a year taken from the clock.
  EXPECT_EQ(text("lblAnnoRic"), "2024");
}

// Checks which window each command opens, and that the windows receive what they work on: a tag
// for the kind of archive, or the opened year.
TEST_F(ReservationEditorTest, OpenersHandTheirWindowsWhatTheyNeed) {
  const struct {
    const char* command;
    const char* window;
  } openers[] = {
      {"cmdTrova", "frmTrovaPrenotazioni"},
      {"cmdEsporta", "frmExpPrenotazioni"},
      {"cmdRiepGiornaliero", "frmRiepGiornalieroPren"},
      {"cmdRiepMensile", "frmRiepMensilePren"},
      {"cmdRiepAnnuale", "frmRiepAnnualePren"},
      {"impCliente", "frmTrovaClienti"},
      {"impVeicolo", "frmTrovaFlotta"},
  };
  QStringList tags;
  QStringList years;
  // Called with each modal window as it is opened, which is the moment to read its labels. The
  // casts sort the windows by kind, and an export window without a year label is passed over.
  desktop.onModal = [&](QDialog& window) {
    if (auto* list = qobject_cast<OnDemandWindow*>(&window)) tags << list->lblMemory()->text();
    if (auto* summary = qobject_cast<ExportWindow*>(&window); summary && summary->lblAnno())
      years << summary->lblAnno()->text();
  };
  for (const auto& o : openers) {
    // Cleared for each command, so the comparison also proves that exactly one window was opened.
    desktop.modalWindows.clear();
    click(o.command);
    EXPECT_EQ(desktop.modalWindows, QStringList{o.window}) << o.command;
  }
  // The tag is counted instead of comparing the whole list, so windows with another tag do not
  // disturb the check. The years are compared in full: two windows receive one.
  EXPECT_EQ(tags.count("prenotazioni"), 3);
  EXPECT_EQ(years, (QStringList{"2024", "2024"}));

  const struct {
    const char* code;
    const char* window;
  } checks[] = {{"00743110157", "frmPartitaIva"}, {"", "frmCodFisc"}, {"RSS12", "frmCodFisc"}};
  // One button serves both kinds of code and chooses by content: the eleven digits open
  // frmPartitaIva, while an empty field or the incomplete "RSS12" opens frmCodFisc.
  for (const auto& c : checks) {
    desktop.modalWindows.clear();
    set("txtCodFisc", c.code);
    click("btnCodFisc");
    EXPECT_EQ(desktop.modalWindows, QStringList{c.window}) << c.code;
  }
}

}  // namespace
