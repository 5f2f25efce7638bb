// The schedule's year panel and card: opening a year, the save tests in their order, the date
// and time composed at save, both notices, duplicate, navigation and "Nuovo".
#include <QFile>

#include "deadline_window.h"

namespace {

// Expected when save adds a record, which the tests provoke with a card that has no position yet;
// a card already in the archive gives the other text.
const QString kAppended = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString kOverwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The window, the card helpers and the recorded message boxes come from the base fixture; this
// class adds the check that an action raised a single box.
class DeadlineEditorTest : public DeadlineWindowTest {
 protected:
  // Boxes pile up in desktop.messages, so a test clears the list before the action it checks. The
  // size assertion guards the index below it; being an ASSERT inside a helper, it leaves the
  // helper and not the calling test, which goes on after the failure.
  void expectOnly(BoxKind kind, const QString& text) {
    ASSERT_EQ(desktop.messages.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(desktop.messages[0].kind, kind);
    EXPECT_EQ(desktop.messages[0].text, text);
  }
};

// Follows the year panel through a refused year and an accepted one, then checks what the fresh
// card of that year shows before anything is typed or stored.
TEST_F(DeadlineEditorTest, TheYearPanelNeedsFourDigitsBeforeTheCardOfThatYearShows) {
  EXPECT_TRUE(part("panAvvio")->isVisible());
  EXPECT_FALSE(part("panContainer")->isVisible());
  EXPECT_EQ(text("txtAnno"), "2026");
  EXPECT_EQ(editorWindow->windowTitle(), " Movira 4.0 - Scadenzario Manutenzioni");

  // Two digits are refused: the panel stays and the focus returns to the year, ready for another
  // try.
  openYear("26");
  expectOnly(BoxKind::Warning, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  EXPECT_EQ(focusedName(), "txtAnno");
  EXPECT_TRUE(part("panAvvio")->isVisible());

  openYear("2027");
  EXPECT_FALSE(part("panAvvio")->isVisible());
  EXPECT_TRUE(part("panContainer")->isVisible());
  // On screen: the year beside the day and month, and nowhere the design text.
  EXPECT_EQ(shownLabels("2027"), QStringList{"lblAnno"});
  EXPECT_EQ(shownLabels("ANNO"), QStringList());
  // The archive's path follows from the year typed, 2027 giving 2027.sca in the test's folder,
  // although the file is not there yet.
  EXPECT_EQ(text("lblFile"), folder.file("2027.sca"));
  EXPECT_EQ(editorWindow->windowTitle(), " Movira 4.0 - Scadenzario Manutenzioni anno 2027");
  EXPECT_EQ(text("txtOreApp"), "00");
  EXPECT_EQ(text("txtMinutiApp"), "00");
  EXPECT_EQ(text("txtCosto"), "0,00");
  EXPECT_EQ(position(), "");
  EXPECT_EQ(focusedName(), "txtGiorno");
  // No file is opened by "Apri".
  EXPECT_FALSE(QFile::exists(folder.file("2027.sca")));
}

// Saves one card twice: the first save appends a record, the second finds the card at position 1
// and rewrites that record in place.
TEST_F(DeadlineEditorTest, ADeadlineIsStoredWithItsComposedDateAndTime) {
  openYear("2026");
  fillCard("05", "Marzo");
  set("txtCosto", "  ");
  click("cmdSalva");
  expectOnly(BoxKind::Info, kAppended);
  EXPECT_EQ(position(), "1");
  // Date and time are put together from the separate fields: day 05, month Marzo and year 2026
  // give 05/03/2026, hour 09 and minutes 30 give 09:30.
  EXPECT_EQ(text("lblData"), "05/03/2026");
  EXPECT_EQ(text("lblOra"), "09:30");
  // The cost was set to two blanks, yet both the card and the record end up with 0,00.
  EXPECT_EQ(text("txtCosto"), "0,00");
  ASSERT_EQ(archive().size(), kDeadlineSize);
  // Every field at its offset with its length byte, the rest of each field zero.
  EXPECT_EQ(record(0), DeadlineRecord({{"Giorno", "05"},
                                       {"Mese", "Marzo"},
                                       {"Anno", "2026"},
                                       {"Data", "05/03/2026"},
                                       {"OreApp", "09"},
                                       {"MinutiApp", "30"},
                                       {"Ora", "09:30"},
                                       {"Avviso", "7"},
                                       {"Veicolo", "Autovettura"},
                                       {"Marca", "Fiat"},
                                       {"Modello", "Panda"},
                                       {"Targa", "AB123CD"},
                                       {"Manutenzione", "Tagliando"},
                                       {"Costo", "0,00"},
                                       {"DaConfermare", "No"},
                                       {"Effettuata", "No"}}));

  // Without this the first save's box would still be in the list and expectOnly would count two.
  desktop.messages.clear();
  checkBox("chkEffettuata")->setChecked(true);
  set("txtNote", "  fatto  ");
  click("cmdSalva");
  expectOnly(BoxKind::Info, kOverwritten);
  EXPECT_EQ(position(), "1");
  // The file is still one record long, so the second save replaced the record and added none.
  ASSERT_EQ(archive().size(), kDeadlineSize);
  // The blanks typed round the note are trimmed before it is stored.
  EXPECT_EQ(fieldOf(record(0), "Note"), "fatto");
  // Checks the flag's raw bytes: a length of 2, then S and the single byte EC for the accented i.
  // In UTF-8 that letter would take two bytes and the length would no longer match. The escape
  // \x02 ends at the S because S is no hexadecimal digit.
  EXPECT_EQ(record(0).mid(1325, 3), QByteArray("\x02S\xEC"));
}

// One step of the save checks: the value put in a field, the text of the warning it must bring,
// and the control that must then hold the focus.
struct SaveTest {
  const char* field;
  const char* value;
  const char* message;
  const char* focus;
};

// The faults pile up: round i applies rows 0 to i, so every earlier fault is still on the card and
// only a check that runs before theirs can report the new one. A row moved in the table therefore
// changes the order being tested.
TEST_F(DeadlineEditorTest, SaveTestsTheCardInItsOrderAndWritesNothingOnAFailure) {
// A macro and not a constant, because the compiler joins adjacent string literals only; it is
// undefined again right after the table.
#define NEEDS "Attenzione: per salvare la scheda è necessario indicare "
  // Each row empties or shortens one more field of a full card, from the last test to the
  // first; the earliest failing test is the one reported.
  const SaveTest tests[] = {
      {"txtManutenzione", "", NEEDS "il tipo di manutenzione da effettuare.", "txtManutenzione"},
      {"txtTarga", " ", NEEDS "il numero di targa del veicolo.", "txtTarga"},
      {"txtModello", "", NEEDS "il modello del veicolo.", "txtModello"},
      {"txtMarca", "", NEEDS "la marca del veicolo.", "txtMarca"},
      {"txtVeicolo", "", NEEDS "il tipo di veicolo.", "txtVeicolo"},
      {"txtAvviso", "", NEEDS "i giorni di preavviso.", "txtAvviso"},
      {"txtMinutiApp", "5", NEEDS "i minuti dell'ora dell'appuntamento usando due cifre.",
       "txtMinutiApp"},
      {"txtOreApp", "9", NEEDS "l'ora dell'appuntamento usando due cifre.", "txtOreApp"},
      {"txtMinutiApp", "", NEEDS "i minuti dell'ora dell'appuntamento.", "txtMinutiApp"},
      {"txtOreApp", "", NEEDS "l'ora dell'appuntamento.", "txtOreApp"},
      {"txtMese", "", NEEDS "il mese della scadenza.", "txtMese"},
      {"txtGiorno", "5", NEEDS "il giorno della scadenza usando due cifre.", "txtGiorno"},
      {"txtGiorno", "", NEEDS "il giorno della scadenza.", "txtGiorno"},
  };
#undef NEEDS
  openYear("2026");
  // Rows 6 to 9 show the order inside the time: with minutes 5 and hour 9 the hour's length is
  // reported, and with the minutes then emptied their absence comes first, even though the hour is
  // still one digit. Both fields are thus checked for presence before either is checked for
  // length.
  for (std::size_t i = 0; i < std::size(tests); ++i) {
    const SaveTest& t = tests[i];
    // The trace names the field alone, and the day, hour and minutes have two rows each, so the
    // expected message tells which of the two failed.
    SCOPED_TRACE(t.field);
    desktop.messages.clear();
    // A combo's exit check would empty a short text before save sees it (only a loaded
    // record brings one): the focus leaves first.
    edit("txtNote")->setFocus();
    // Each round starts from a full card again, so a field broken in the last round is whole until
    // the rows up to i are applied.
    fillCard();
    for (std::size_t k = 0; k <= i; ++k) set(tests[k].field, tests[k].value);
    click("cmdSalva");
    expectOnly(BoxKind::Warning, QString::fromUtf8(t.message));
    EXPECT_EQ(focusedName(), t.focus);
  }
  // Thirteen refusals later the card still has no position: a refused save must not count as a
  // stored one.
  EXPECT_EQ(position(), "");
  EXPECT_EQ(archive().size(), 0);  // made empty by the reminder when the window showed
}

// One date tried through save. The last member has two readings, chosen by whether refusal is
// null: the control to be focused, or the position as text.
struct DateCase {
  const char* year;
  const char* day;
  const char* month;
  const char* refusal;  // nullptr: saved
  const char* focus;    // or the position of the saved card
};

// Covers both ways a date can fail, an unknown month name and a day beyond the month's end, along
// with the leap year that makes 29 February valid.
TEST_F(DeadlineEditorTest, SaveRefusesAMonthNotInTheListAndADayTheMonthDoesNotHave) {
  // The line ends are a line feed followed by a carriage return, in that order; the text is
  // compared exactly, so the usual order would fail the test.
  const char* const kNoMonth =
      "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
      "Per poter salvare la scheda è necessario indicare una data valida.";
  // The two 2028 rows are saved in the same file one after the other, hence positions 1 and 2;
  // swapping them or adding another saved row for 2028 shifts the expected numbers.
  const DateCase cases[] = {
      {"2026", "31", "Aprile",
       "Attenzione: la data 31/04/2026 non esiste.\n\r\n\r"
       "Per poter salvare la scheda è necessario indicare una data valida.",
       "txtGiorno"},
      {"2026", "29", "Febbraio",
       "Attenzione: la data 29/02/2026 non esiste.\n\r\n\r"
       "Per poter salvare la scheda è necessario indicare una data valida.",
       "txtGiorno"},
      {"2026", "10", "Marz", kNoMonth, "txtMese"},
      {"2028", "29", "Febbraio", nullptr, "1"},  // a leap year
      {"2028", "30", "aprile", nullptr, "2"},    // save takes any capitalisation
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(std::string(c.day) + " " + c.month + " " + c.year);
    // The year can be typed on the starting panel alone, so the window is shown again before each
    // case.
    showAgain();
    openYear(c.year);
    desktop.messages.clear();
    fillCard(c.day, c.month);
    // Save has to see Marz and aprile as they were set. Leaving the month combo would empty both,
    // as neither is spelled like an entry of its list, so the focus goes to the notes before the
    // click.
    edit("txtNote")->setFocus();
    click("cmdSalva");
    ASSERT_EQ(desktop.messages.size(), 1);
    if (c.refusal) {
      // An unknown month brings a warning box and a date that does not exist a plain one, so the
      // kind follows from the field that gets the focus. The std::string makes this a comparison
      // of text and not of pointers.
      EXPECT_EQ(desktop.messages[0].kind,
                c.focus == std::string("txtMese") ? BoxKind::Warning : BoxKind::Plain);
      EXPECT_EQ(desktop.messages[0].text, QString::fromUtf8(c.refusal));
      EXPECT_EQ(focusedName(), c.focus);
      EXPECT_EQ(position(), "");
    } else {
      EXPECT_EQ(desktop.messages[0].text, kAppended);
      // For a saved card the member called focus holds the position, 1 or 2.
      EXPECT_EQ(position(), c.focus);
    }
  }
  EXPECT_FALSE(QFile::exists(folder.file("2027.sca")));
  EXPECT_EQ(ReadFileBytes(folder.file("2026.sca")).size(), 0);  // made by the reminder only
  // Exactly the two accepted cards were written, and both went to the file of the year that was
  // opened for them.
  EXPECT_EQ(ReadFileBytes(folder.file("2028.sca")).size(), 2 * kDeadlineSize);
}

// Tries the command before and after the card is stored, then saves the copy to show that it
// becomes a second record.
TEST_F(DeadlineEditorTest, DuplicateNeedsAStoredCardAndKeepsAllButTheDateAndTime) {
  openYear("2026");
  fillCard("05", "Marzo");
  click("cmdDuplica");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
            "stata inserita in archivio.");
  // The refused command leaves the card as it was typed.
  EXPECT_EQ(text("txtGiorno"), "05");

  // Ticked so that the copy can show that this flag is carried over, here on the card and at the
  // end in the stored record.
  checkBox("chkEffettuata")->setChecked(true);
  click("cmdSalva");
  desktop.messages.clear();
  click("cmdDuplica");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Info);
  EXPECT_EQ(desktop.messages[0].text,
            "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
            "Al termine premere Salva per inserire la scheda in archivio.");
  // An empty position is what makes the next save append; had the copy kept position 1, saving it
  // would overwrite the original.
  EXPECT_EQ(position(), "");
  EXPECT_EQ(text("txtGiorno"), "");
  EXPECT_EQ(text("txtMese"), "");
  // The time goes back to 00 and 00, the same preset as on a new card, while day and month become
  // empty.
  EXPECT_EQ(text("txtOreApp"), "00");
  EXPECT_EQ(text("txtMinutiApp"), "00");
  EXPECT_EQ(text("txtTarga"), "AB123CD");
  EXPECT_EQ(text("txtAvviso"), "7");
  EXPECT_TRUE(checkBox("chkEffettuata")->isChecked());
  EXPECT_EQ(focusedName(), "txtGiorno");

  set("txtGiorno", "05");
  set("txtMese", "Settembre");
  desktop.messages.clear();
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{kAppended});
  EXPECT_EQ(position(), "2");
  // record() counts from 0 and position() from 1, so record(1) is the card shown at position 2.
  EXPECT_EQ(fieldOf(record(1), "Data"), "05/09/2026");
  EXPECT_EQ(fieldOf(record(1), "Effettuata"), "Sì");
}

// Moves through an empty archive, then through three stored cards, from both ends and from a blank
// card.
TEST_F(DeadlineEditorTest, NavigationShowsStoredDeadlinesAndStopsSilentlyAtBothEnds) {
  openYear("2025");
  click("cmdPrimo");
  EXPECT_EQ(messageTexts(), QStringList{"L'archivio non contiene nessuna scheda."});
  // Opening the year leaves the disk alone; the first command that reads the archive creates the
  // file, even when there is nothing to show.
  EXPECT_TRUE(QFile::exists(folder.file("2025.sca")));

  for (const char* plate : {"AA111AA", "BB222BB", "CC333CC"}) saveNew("10", "Maggio", plate);
  // Each saveNew leaves its own box behind. With the list emptied here, the last check of the test
  // proves that none of the moves raised one.
  desktop.messages.clear();
  click("cmdNuovo");
  click("cmdIndietro");  // a blank card goes to the first record
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(text("txtTarga"), "AA111AA");
  // Going back from the first card stays on it.
  click("cmdIndietro");
  EXPECT_EQ(position(), "1");
  click("cmdUltimo");
  EXPECT_EQ(position(), "3");
  EXPECT_EQ(text("txtTarga"), "CC333CC");
  click("cmdAvanti");
  EXPECT_EQ(position(), "3");
  click("cmdNuovo");
  // From a blank card forward leads to the first record too, and not past the last one shown.
  click("cmdAvanti");
  EXPECT_EQ(position(), "1");
  click("cmdAvanti");
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(text("txtTarga"), "BB222BB");
  EXPECT_EQ(text("lblData"), "10/05/2025");
  EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join("|").toStdString();
}

// The order of the two records matters: the first ticks both boxes, so that the second can show
// which of them it changes.
TEST_F(DeadlineEditorTest, AStoredDeadlineIsShownTrimmedAndADamagedFlagLeavesItsBoxAlone) {
  QByteArray first = DeadlineRecord({{"Giorno", "05"},
                                     {"Mese", "Marzo"},
                                     {"Targa", "A1"},
                                     {"DaConfermare", "Sì"},
                                     {"Effettuata", "Sì"}});
  // No day is given here, so showing this record must also empty the day left by the first.
  QByteArray second = DeadlineRecord({{"Targa", "B2"}, {"DaConfermare", "No"}});
  StoreRawField(TScadenzaRecord, second, "Conducente", "  Anna Bianchi ");
  // A text that is neither of the two flag values, stored past the normal way of writing the
  // field.
  StoreRawField(TScadenzaRecord, second, "Effettuata", "S");
  appendDeadlines({first, second});
  openYear("2026");
  click("cmdPrimo");
  EXPECT_TRUE(checkBox("chkDaConfermare")->isChecked());
  EXPECT_TRUE(checkBox("chkEffettuata")->isChecked());
  click("cmdAvanti");
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(text("txtConducente"), "Anna Bianchi");
  EXPECT_EQ(text("txtGiorno"), "");
  // A proper No clears its box, which shows that the second record was applied; the box below it
  // keeps the tick of the first record because S decides nothing.
  EXPECT_FALSE(checkBox("chkDaConfermare")->isChecked());
  EXPECT_TRUE(checkBox("chkEffettuata")->isChecked());
}

// The card is saved before the command, so the test also shows that the position of a stored card
// is given up.
TEST_F(DeadlineEditorTest, NewCardEmptiesTheCardButKeepsTheYearAndPresetsTimeAndCost) {
  openYear("2026");
  fillCard();
  set("txtCosto", "120,50");
  checkBox("chkDaConfermare")->setChecked(true);
  click("cmdSalva");
  click("cmdNuovo");
  for (const char* name : {"txtGiorno", "txtMese", "txtAvviso", "txtConducente", "txtTarga",
                           "txtManutenzione", "txtNote"})
    EXPECT_EQ(text(name), "") << name;
  EXPECT_EQ(text("txtOreApp"), "00");
  EXPECT_EQ(text("txtMinutiApp"), "00");
  EXPECT_EQ(text("txtCosto"), "0,00");
  EXPECT_FALSE(checkBox("chkDaConfermare")->isChecked());
  EXPECT_EQ(position(), "");
  // The year belongs to the opened archive and not to the card, so it survives the emptying.
  EXPECT_EQ(text("lblAnno"), "2026");
}

// A card browsed from the archive shows its own year; a new card shows the opened one again,
// so that the next save dates the deadline in the year of its archive.
TEST_F(DeadlineEditorTest, NewCardAfterACardOfAnotherYearShowsTheOpenedYearAgain) {
  openYear("2026");
  // A damaged record, and a card copied from another year's archive.
  for (const char* year : {"`U", "2019"}) {
    SCOPED_TRACE(year);
    // Each round needs an empty archive: the damaged or foreign record is then record 0, and the
    // card saved below is record 1.
    QFile::remove(archivePath());
    appendDeadlines({DeadlineOf("ZZ999ZZ", {{"Anno", year}})});
    click("cmdPrimo");
    // The stored year takes the place of 2026 on screen, whatever its text is.
    EXPECT_EQ(shownLabels(QString::fromUtf8(year)), QStringList{"lblAnno"});
    click("cmdNuovo");
    EXPECT_EQ(shownLabels("2026"), QStringList{"lblAnno"});
    desktop.messages.clear();
    fillCard("07", "Marzo");
    // Had the label kept the browsed year, this save would put it in the Anno field and in the
    // composed date; with 2026 back, the date is 07/03/2026.
    click("cmdSalva");
    expectOnly(BoxKind::Info, kAppended);
    EXPECT_EQ(fieldOf(record(1), "Anno"), "2026");
    EXPECT_EQ(fieldOf(record(1), "Data"), "07/03/2026");
  }
}

// Returning to the panel does not touch the card behind it; the fields are emptied when a year is
// opened.
TEST_F(DeadlineEditorTest, ShowingTheWindowAgainReturnsToTheYearPanelWithTheCurrentYear) {
  openYear("2024");
  set("txtTarga", "ZZ000ZZ");
  showAgain();
  EXPECT_TRUE(part("panAvvio")->isVisible());
  EXPECT_FALSE(part("panContainer")->isVisible());
  // The current year is offered again, not the 2024 opened before.
  EXPECT_EQ(text("txtAnno"), "2026");
  EXPECT_EQ(editorWindow->windowTitle(), " Movira 4.0 - Scadenzario Manutenzioni");
  EXPECT_EQ(text("txtTarga"), "ZZ000ZZ");
  openYear("2026");
  EXPECT_EQ(text("txtTarga"), "");
}

TEST_F(DeadlineEditorTest, ClosingShowsTheMainMenuAndTheYearPanel) {
  openYear("2026");
  click("cmdEsci");
  EXPECT_FALSE(editorWindow->isVisible());
  EXPECT_TRUE(window("frmAvvio")->isVisible());
  EXPECT_EQ(editorWindow->windowTitle(), " Movira 4.0 - Scadenzario Manutenzioni");
  // The window is hidden by now, so isVisible would be false for each of its parts; isVisibleTo
  // tells whether the panel would show together with the window.
  EXPECT_TRUE(part("panAvvio")->isVisibleTo(editorWindow));
}

}  // namespace
