// The customer editor's commands: navigation at both ends and on an empty archive, new card,
// save (append, then overwrite), duplicate, the required fields and an archive that cannot
// be opened.
#include <QDir>
#include <QFile>
#include <functional>

#include "common/archive_lock.h"
#include "common/mailto.h"
#include "customer_window.h"

namespace {

// Drives the customer editor as a user would, by filling fields and clicking commands, then checks
// the card, the recorded message boxes and the raw bytes of the archive. The position label
// carries the state between commands: empty means an unsaved card that a save appends, and a
// number names the record that a save overwrites. Tests write that label directly when they need a
// starting point. Messages pile up in the desktop until cleared, so a test clears them before the
// command whose message it checks with expectOnly.
const QString kAppendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kMissingSurname = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.");
const QString kMissingName =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");

class EditorCommandsTest : public CustomerWindowTest {
 protected:
  // Three stored customers, the card then showing the third.
  void threeCustomers() {
    // Each pass starts a new card, so the saves append records 1, 2 and 3 rather than overwriting
    // one. The three notices they leave are then dropped, so a test sees only its own.
    for (const char* surname : {"Rossi", "Bianchi", "Verdi"}) saveNew(surname);
    desktop.messages.clear();
  }
  // Call it only after clearing older messages. The ASSERT leaves just this helper when the count
  // is wrong, which keeps messages[0] from being read on an empty list; the calling test goes on.
  void expectOnly(BoxKind kind, const QString& text) {
    ASSERT_EQ(desktop.messages.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(desktop.messages[0].kind, kind);
    EXPECT_EQ(desktop.messages[0].text, text);
  }
};

// The tests below compare with these constants themselves, so a changed wording would pass there.
// Spelling the texts out here makes such a change fail.
TEST_F(EditorCommandsTest, MessagesReadAsDesigned) {
  EXPECT_EQ(ArchiveAccessError,
            QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                           "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                           "installazione del programma."));
  EXPECT_EQ(DuplicateReady,
            QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                           "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda in "
                           "archivio."));
}

TEST_F(EditorCommandsTest, NavigationOnAMissingArchiveCreatesItEmptyAndSaysSo) {
  for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(command);
    // Removed on each pass, because the command before has just created the file and this one must
    // create it by itself.
    QFile::remove(archivePath());
    desktop.messages.clear();
    set("txtCognome", "Scritto a mano");
    // The text typed beforehand shows that a command which finds no record leaves the card as it
    // was instead of clearing it.
    click(command);
    EXPECT_TRUE(QFile::exists(archivePath()));
    EXPECT_EQ(archive(), QByteArray());
    expectOnly(BoxKind::Info, EmptyArchiveNotice);
    EXPECT_EQ(position(), "");  // the next-record command too leaves no "0" behind
    EXPECT_EQ(text("txtCognome"), "Scritto a mano");
  }
  // From record 1 the previous-record command stops before it looks at the records.
  QFile::remove(archivePath());
  // The last pass of the loop left its empty-archive notice, which would spoil the check for
  // silence.
  desktop.messages.clear();
  set("lblPosizione", "1");
  click("cmdIndietro");
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(archive(), QByteArray());
  EXPECT_EQ(position(), "1");
}

// One navigation: the card is put at the first position, the command is clicked, and the last two
// values are what the card must then show.
struct Step {
  const char* from;  // position before the command; "" for an unsaved card
  const char* command;
  const char* to;  // position after it
  const char* surname;
};

// An unsaved card counts as standing before the first record, so both next and previous lead to
// record 1 from there. At record 1 previous stays, and at record 3 next stays, without a message.
TEST_F(EditorCommandsTest, NavigationMovesWithinTheArchiveAndStopsSilentlyAtTheEnds) {
  threeCustomers();
  const char* surnames[] = {"Rossi", "Bianchi", "Verdi"};
  const Step steps[] = {
      {"", "cmdPrimo", "1", "Rossi"},     {"", "cmdUltimo", "3", "Verdi"},
      {"", "cmdAvanti", "1", "Rossi"},    {"", "cmdIndietro", "1", "Rossi"},
      {"1", "cmdAvanti", "2", "Bianchi"}, {"3", "cmdIndietro", "2", "Bianchi"},
      {"2", "cmdPrimo", "1", "Rossi"},    {"2", "cmdUltimo", "3", "Verdi"},
      {"1", "cmdIndietro", "1", "Rossi"}, {"3", "cmdAvanti", "3", "Verdi"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.from) + " " + s.command);
    // Empties the fields and the position, so that nothing loaded by the step before can satisfy
    // this one.
    click("cmdNuovo");
    // A non-empty start needs its surname too, since a command that stops at an end need not
    // reload the record. Start "3" gives index 2, Verdi.
    if (*s.from) {
      // Put the card on the starting record as a navigation would.
      set("lblPosizione", s.from);
      set("txtCognome", surnames[QString(s.from).toInt() - 1]);
    }
    desktop.messages.clear();
    click(s.command);
    EXPECT_EQ(position(), s.to);
    EXPECT_EQ(text("txtCognome"), s.surname);
    EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  }
  EXPECT_EQ(archive().size(), 3 * kRecordSize);  // navigation never writes
}

// The edit lives only in the fields. Moving to record 2 replaces it, and coming back reads record
// 1 from the archive, which still holds Rossi.
TEST_F(EditorCommandsTest, NavigatingAwayDiscardsEditsWithoutAQuestion) {
  threeCustomers();
  click("cmdPrimo");
  set("txtCognome", "Modificato");
  click("cmdAvanti");
  click("cmdIndietro");
  EXPECT_EQ(text("txtCognome"), "Rossi");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// The first save stores the card and sets its position to 1; that number is what turns the second
// save into an overwrite.
TEST_F(EditorCommandsTest, SavingANewCardTwiceAppendsOnceThenOverwrites) {
  fillCard("Rossi");
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  set("txtNome", "Maria");
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  // One record's length after two saves proves that the second added nothing.
  EXPECT_EQ(archive().size(), kRecordSize);
  // A stored text is a length byte followed by its characters. The name starts at byte 51, so the
  // six bytes read are the length 5 and "Maria".
  EXPECT_EQ(record(0).mid(51, 6), QByteArray("\x05Maria"));
  EXPECT_EQ(messageTexts(), (QStringList{kAppendNotice, OverwriteNotice}));
  for (const RecordedMessage& m : desktop.messages) EXPECT_EQ(m.kind, BoxKind::Info);

  // The next new card goes to the end.
  EXPECT_EQ(saveNew("Bianchi"), "2");
  EXPECT_EQ(archive().size(), 2 * kRecordSize);
}

// Compares whole records before and after, so a write that starts too early, runs too long or
// lengthens the file shows up in a neighbour.
TEST_F(EditorCommandsTest, OverwriteChangesOnlyItsOwnRecord) {
  threeCustomers();
  const QByteArray before = archive();
  click("cmdPrimo");
  click("cmdAvanti");
  set("txtNome", "Giulia");
  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  const QByteArray after = archive();
  // With 3151 bytes to a record, the first ends at byte 3150 and the third starts at 6302. The
  // name of the second is at 3151 + 51 = 3202, as length 6 and "Giulia".
  EXPECT_EQ(after.left(kRecordSize), before.left(kRecordSize));
  EXPECT_EQ(after.mid(2 * kRecordSize), before.mid(2 * kRecordSize));
  EXPECT_EQ(after.mid(kRecordSize + 51, 7), QByteArray("\x06Giulia"));
}

TEST_F(EditorCommandsTest, NewCardClearsEverythingWithoutAQuestion) {
  threeCustomers();
  click("cmdPrimo");
  set("txtEmail", "a@b.it");
  set("lblFile01", "patente.pdf");
  set("lblDesc03", "Descrizione");
  chkRicontatta()->setChecked(true);
  combo("txtProvRes")->setCurrentIndex(3);
  combo("txtProvNasc")->setCurrentIndex(5);
  // Focus is moved away from the surname first, otherwise its return there would prove nothing.
  edit("txtNote")->setFocus();

  click("cmdNuovo");
  for (const char* name : {"txtCognome", "txtNome", "txtEmail", "txtProvRes", "txtProvNasc",
                           "lblFile01", "lblDesc03", "lblPosizione"})
    EXPECT_EQ(text(name), "") << name;
  EXPECT_FALSE(chkRicontatta()->isChecked());
  // An empty text alone is not enough: the list must have no selected entry either, which Qt
  // reports as -1.
  EXPECT_EQ(combo("txtProvRes")->currentIndex(), -1);
  EXPECT_EQ(combo("txtProvNasc")->currentIndex(), -1);
  EXPECT_EQ(focusedName(), "txtCognome");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// The window object is kept and shown a second time, so values from its earlier use could survive
// unless showing clears them.
TEST_F(EditorCommandsTest, ShowingTheWindowAgainStartsAnUnsavedCard) {
  threeCustomers();
  click("cmdUltimo");
  set("lblFile02", "foto.jpg");
  combo("txtProvRes")->setCurrentIndex(3);
  w->close();
  window("frmAvvio")->hide();
  w->show();
  EXPECT_EQ(text("txtCognome"), "");
  EXPECT_EQ(text("lblFile02"), "");
  EXPECT_EQ(text("txtProvRes"), "");
  EXPECT_EQ(position(), "");
  // Unlike a new card, showing the window leaves the list selection alone.
  EXPECT_EQ(combo("txtProvRes")->currentIndex(), 3);

  // The position is empty after showing, so this save appends after the three stored cards instead
  // of overwriting the third, which was on display before.
  EXPECT_EQ(saveNew("Neri"), "4");
}

// Duplicating writes nothing itself: it empties the position and the attachments, and the next
// save then appends the card as a new record.
TEST_F(EditorCommandsTest, DuplicateKeepsTheCardWithoutAttachmentsAndSavesACopy) {
  fillCard("Rossi", "Mario");
  set("txtEmail", "mario@esempio.it");
  chkRicontatta()->setChecked(true);
  set("lblFile01", "patente.pdf");
  set("lblDesc01", "Patente");
  set("lblFile03", "carta.jpg");
  click("cmdSalva");
  // Taken before duplicating, to show later that the original record kept its attachments and
  // every other byte.
  const QByteArray original = record(0);
  desktop.messages.clear();
  edit("txtEmail")->setFocus();

  click("cmdDuplica");
  expectOnly(BoxKind::Info, DuplicateReady);
  EXPECT_EQ(position(), "");
  for (const char* name : kAttachmentLabels) EXPECT_EQ(text(name), "") << name;
  EXPECT_EQ(text("txtCognome"), "Rossi");
  EXPECT_EQ(text("txtEmail"), "mario@esempio.it");
  EXPECT_TRUE(chkRicontatta()->isChecked());
  EXPECT_EQ(focusedName(), "txtCognome");

  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  ASSERT_EQ(archive().size(), 2 * kRecordSize);
  EXPECT_EQ(record(0), original);
  // The copy is the original without its attachments.
  QByteArray expected = original;
  // The attachments fill the record from byte 1645 to its end, 3151 - 1645 = 1506 bytes, and empty
  // ones are stored as zeros. All before that must match the original exactly.
  expected.replace(1645, kRecordSize - 1645, QByteArray(kRecordSize - 1645, '\0'));
  EXPECT_EQ(record(1), expected);
  // The duplicate's own notice is still in the list, so only the last message belongs to the save.
  EXPECT_EQ(desktop.messages.last().text, kAppendNotice);
}

// The empty position marks the card as unsaved. The refusal must come before the attachments are
// cleared and before the archive is opened, which would create the file.
TEST_F(EditorCommandsTest, DuplicateOfAnUnsavedCardIsRefusedAndChangesNothing) {
  fillCard("Rossi");
  set("lblFile01", "patente.pdf");
  click("cmdDuplica");
  expectOnly(BoxKind::Warning,
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                            "dopo che questa è stata inserita in archivio."));
  EXPECT_EQ(text("lblFile01"), "patente.pdf");
  EXPECT_EQ(text("txtCognome"), "Rossi");
  EXPECT_FALSE(QFile::exists(archivePath()));
}

struct Required {
  const char* surname;
  const char* name;
  QString message;
  // The field that must hold the focus after the refusal, so that the user can fill it at once.
  const char* focus;
};

// With both fields empty only the surname is reported, which fixes the order of the checks. Spaces
// and tabs alone count as empty.
TEST_F(EditorCommandsTest, SaveChecksSurnameThenNameBeforeTouchingTheArchive) {
  const Required cases[] = {
      {"", "", kMissingSurname, "txtCognome"},
      {" \t ", "Mario", kMissingSurname, "txtCognome"},
      {"Rossi", "", kMissingName, "txtNome"},
      {"Rossi", "   ", kMissingName, "txtNome"},
  };
  for (const Required& c : cases) {
    SCOPED_TRACE(std::string(c.surname) + "/" + c.name);
    desktop.messages.clear();
    fillCard(c.surname, c.name);
    // Starts from a field that no case expects, so the focus seen afterwards was set by the save.
    edit("txtNote")->setFocus();
    click("cmdSalva");
    expectOnly(BoxKind::Warning, c.message);
    EXPECT_EQ(focusedName(), c.focus);
    EXPECT_EQ(position(), "");
    EXPECT_FALSE(QFile::exists(archivePath()));
  }
}

// Clicking here does not take the focus out of the field, so the save itself has to apply the
// rule: " rm" loses its space and becomes "RM" both on screen and in the record, and the focus
// stays where it was.
TEST_F(EditorCommandsTest, SaveAppliesTheExitRuleOfTheFocusedField) {
  fillCard("Rossi");
  // Put there by code, so no typing rule has seen it; the focus is still in the field.
  combo("txtProvNasc")->setFocus();
  set("txtProvNasc", " rm");
  set("txtEmail", " mario@esempio.it ");
  click("cmdSalva");
  EXPECT_EQ(text("txtProvNasc"), "RM");
  // The province of birth starts at byte 399 of the record: length 2, then "RM".
  EXPECT_EQ(record(0).mid(399, 3), QByteArray("\x02RM"));
  EXPECT_EQ(focusedName(), "txtProvNasc");
}

// Each command against an archive that cannot be opened: the error box, and nothing written.
struct Failing {
  const char* command;
  const char* positionBefore;
  // Differs from the position before only for the duplicate.
  const char* positionAfter;
};

TEST_F(EditorCommandsTest, AnArchiveThatCannotBeOpenedShowsTheAccessError) {
  // A folder with the archive's name makes opening it as a file fail, whatever rights the user
  // running the tests has.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Clienti.pro"));
  // Save appears twice because appending and overwriting are separate cases, and both must leave
  // the position as it was.
  const Failing cases[] =
      {
          {"cmdPrimo", "", ""},    {"cmdIndietro", "", ""}, {"cmdAvanti", "", ""},
          {"cmdUltimo", "", ""},   {"cmdSalva", "", ""},    {"cmdSalva", "4", "4"},
          {"cmdDuplica", "4", ""},  // the duplicate clears the card's position before it opens
      };
  for (const Failing& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " from '" + c.positionBefore + "'");
    desktop.messages.clear();
    // Both required names are filled in, or the save would stop at its checks and never try the
    // archive.
    fillCard("Rossi");
    set("lblPosizione", c.positionBefore);
    set("lblFile01", "patente.pdf");
    click(c.command);
    expectOnly(BoxKind::Error, ArchiveAccessError);
    EXPECT_EQ(position(), c.positionAfter);
    EXPECT_EQ(text("txtCognome"), "Rossi");
  }
  // The folder standing in the archive's place must not have received any file either.
  EXPECT_TRUE(QDir(archivePath()).isEmpty());
}

// Only an empty position means a new card. With three records stored, "4" is one past the end, "9"
// is far beyond it, "0" lies before the first and "x" is no number; each must fail rather than
// fall back to appending.
TEST_F(EditorCommandsTest, APositionThatNamesNoRecordIsNeverWrittenAsANewOne) {
  threeCustomers();
  for (const char* stale : {"4", "9", "0", "x"}) {
    SCOPED_TRACE(stale);
    desktop.messages.clear();
    fillCard("Rossi");
    set("lblPosizione", stale);
    click("cmdSalva");
    expectOnly(BoxKind::Error, ArchiveAccessError);
    // Still 3 * 3151 = 9453 bytes after each refused save.
    EXPECT_EQ(archive().size(), 3 * kRecordSize);
  }
}

TEST_F(EditorCommandsTest, ASaveThatCannotTakeTheArchiveLockSaysTheArchiveIsInUseAndWritesNothing) {
  using namespace std::chrono_literals;
  threeCustomers();
  const QByteArray before = archive();
  // Another desk holds the lock and does not let go.
  ArchiveLock::SetTimingForTests({.wait = 200ms, .staleAge = 30s});
  // A second lock object on the same path keeps the editor out even within one process. The short
  // wait set above keeps each refused save brief.
  ArchiveLock other(archivePath());
  ASSERT_TRUE(other.acquire());
  // Both kinds of save need the lock: the empty position would append and "2" would overwrite.
  for (const char* positionBefore : {"", "2"}) {
    SCOPED_TRACE(positionBefore);
    desktop.messages.clear();
    fillCard("Neri");
    set("lblPosizione", positionBefore);
    click("cmdSalva");
    expectOnly(BoxKind::Error, ArchiveBusyError);
    EXPECT_EQ(position(), positionBefore);
    EXPECT_EQ(archive(), before);
  }
  other.release();
  // The timing belongs to the class, not to one lock, so the shortened wait would otherwise carry
  // over into later tests.
  ArchiveLock::SetTimingForTests(ArchiveLock::DefaultTiming());
  desktop.messages.clear();
  // The last pass left position "2" on the card, and without a new card this save would overwrite
  // that record instead of becoming the fourth.
  click("cmdNuovo");
  fillCard("Neri");
  click("cmdSalva");
  expectOnly(BoxKind::Info, kAppendNotice);
  EXPECT_EQ(position(), "4");
}

// Spaces around the address are dropped, and characters with a meaning in a link are encoded so
// that they stay part of the address: "?cc=x" turns into "%3Fcc%3Dx" and cannot add a recipient.
// The @ stays as it is.
TEST_F(EditorCommandsTest, MailLinkIsQuotedAndEncoded) {
  const struct {
    QString address;
    QString opened;
  } cases[] = {
      {"", "\"mailto:\""},
      {"  mario.rossi@esempio.it ", "\"mailto:mario.rossi@esempio.it\""},
      {"ditta&figli@esempio.it?cc=x#y", "\"mailto:ditta%26figli@esempio.it%3Fcc%3Dx%23y\""},
  };
  for (const auto& c : cases) {
    // Opened links accumulate, and each case expects exactly one.
    desktop.opened.clear();
    set("txtEmail", c.address);
    click("btnEmail");
    EXPECT_EQ(desktop.opened, QStringList{c.opened});
  }
  // In subject and body a space becomes %20, not a plus sign, and a line break becomes %0D%0A.
  EXPECT_EQ(MailtoLink("a@b.it", "Prenotazione n. 5 & altro", "Riga 1\r\nRiga #2"),
            "mailto:a@b.it?subject=Prenotazione%20n.%205%20%26%20altro"
            "&body=Riga%201%0D%0ARiga%20%232");
}

}  // namespace
