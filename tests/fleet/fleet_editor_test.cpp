// The fleet editor's commands: the four required fields in their order, both save notices,
// navigation with its error box, duplicate, and what showing the window clears.
#include <QDir>
#include <QFile>

#include "fleet_window.h"

namespace {

// Drives the fleet editor by clicking its commands and judges them by what they leave behind:
// message boxes, the position label, the card's fields, the focus and the archive's bytes. The
// position label is the state that decides a save: when blank, the card is appended, and when it
// holds a number, that record is overwritten. Messages pile up in the fake desktop from click to
// click, so a test that expects a single box clears the earlier ones first.
const QString kAppendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kOverwriteNotice =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The breaks are line feed then carriage return, and the comparison is exact.
const QString kAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");

class FleetEditorTest : public FleetWindowTest {
 protected:
  // Three stored vehicles, the card then showing the third.
  void threeVehicles() {
    for (const char* plate : {"AA111AA", "BB222BB", "CC333CC"}) saveNew(plate);
    // Drops the three append notices, so a test can check that what follows stays silent.
    desktop.messages.clear();
  }
  void expectOnly(BoxKind kind, const QString& text) {
    // Guards the indexing below. An ASSERT in a helper leaves only the helper, so the calling test
    // goes on after a failure.
    ASSERT_EQ(desktop.messages.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(desktop.messages[0].kind, kind);
    EXPECT_EQ(desktop.messages[0].text, text);
  }
};

// The four texts to put on the card, then the warning the save must give and the field that must
// get the focus.
struct Required {
  const char* type;
  const char* make;
  const char* model;
  const char* plate;
  const char* message;
  const char* focus;
};

TEST_F(FleetEditorTest, SaveChecksTypeMakeModelAndPlateInThisOrder) {
  // Each step fills one more field, so the first one missing must be reported even when later ones
  // are empty too: the third case lacks make, model and plate and warns about the make. Blanks and
  // a tab count as empty.
  const Required cases[] = {
      {"", "", "", "",
       "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo.", "txtVeicolo"},
      {" \t", "Fiat", "Panda", "AB123CD",
       "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo.", "txtVeicolo"},
      {"Autovettura", "", "", "",
       "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo.", "txtMarca"},
      {"Autovettura", "Fiat", "  ", "",
       "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo.",
       "txtModello"},
      {"Autovettura", "Fiat", "Panda", "",
       "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo.", "txtTarga"},
  };
  for (const Required& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "/" + c.make + "/" + c.model + "/" + c.plate);
    desktop.messages.clear();
    set("txtVeicolo", c.type);
    set("txtMarca", c.make);
    set("txtModello", c.model);
    set("txtTarga", c.plate);
    // The focus is parked on a field that no case expects, so finding it elsewhere proves that the
    // save moved it.
    edit("txtNote")->setFocus();
    click("cmdSalva");
    expectOnly(BoxKind::Warning, QString::fromUtf8(c.message));
    EXPECT_EQ(focusedName(), c.focus);
    EXPECT_EQ(position(), "");
    // A refused save does not even create the archive.
    EXPECT_FALSE(QFile::exists(archivePath()));
  }
}

TEST_F(FleetEditorTest, SavingANewCardAppendsThenOverwritesWithItsOwnNotices) {
  fillCard("AB123CD");
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  set("txtColore", "Rosso");
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  ASSERT_EQ(archive().size(), kRecordSize);
  // Colour lies at byte 153: the length 5, then the text. The second save replaced the record, as
  // the size is still that of one.
  EXPECT_EQ(record(0).mid(153, 6), QByteArray("\x05Rosso"));
  EXPECT_EQ(messageTexts(), (QStringList{kAppendNotice, kOverwriteNotice}));
  for (const RecordedMessage& m : desktop.messages) EXPECT_EQ(m.kind, BoxKind::Info);

  // The next new card goes to the end; its number is the new record count.
  EXPECT_EQ(saveNew("EF456GH"), "2");
  EXPECT_EQ(archive().size(), 2 * kRecordSize);
  // Appending the second vehicle leaves the first one's plate in place. The literal is split
  // because the A would otherwise be read as part of the hex escape.
  EXPECT_EQ(record(0).mid(255, 8), QByteArray("\x07"
                                              "AB123CD"));
}

TEST_F(FleetEditorTest, ASaveStoresTheKilometresPerLitreAsItsExitRuleLeavesThem) {
  fillCard("AB123CD");
  // With the focus still in the field, its exit rule has not run yet; the save has to apply it
  // before it stores the card, turning "18 km" into "0".
  edit("txtLitro")->setFocus();
  set("txtLitro", "18 km");  // put there by code, the focus still in the field
  click("cmdSalva");
  EXPECT_EQ(text("txtLitro"), "0");
  EXPECT_EQ(record(0).mid(907, 2), QByteArray("\x01"
                                              "0"));
}

TEST_F(FleetEditorTest, ArrowsWalkTheArchiveAndStopSilentlyAtBothEnds) {
  threeVehicles();  // the card shows the third
  const QString plates[] = {"AA111AA", "BB222BB", "CC333CC"};
  // Each pair is a command and the number expected after it. The walk starts on vehicle 3, so the
  // first step already tries to pass the end, and the third tries to go before the first.
  const std::pair<const char*, int> walk[] = {
      {"cmdAvanti", 3}, {"cmdPrimo", 1},    {"cmdIndietro", 1}, {"cmdAvanti", 2},
      {"cmdUltimo", 3}, {"cmdIndietro", 2}, {"cmdIndietro", 1}};
  for (const auto& [command, number] : walk) {
    click(command);
    EXPECT_EQ(position(), QString::number(number)) << command;
    // Numbers count from 1 and the array from 0, hence the minus one.
    EXPECT_EQ(text("txtTarga"), plates[number - 1]) << command;
  }
  // From a new card both the previous and the next command show the first vehicle.
  for (const char* command : {"cmdIndietro", "cmdAvanti"}) {
    click("cmdNuovo");
    click(command);
    EXPECT_EQ(position(), "1") << command;
  }
  EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(archive().size(), 3 * kRecordSize);  // navigation never writes
}

TEST_F(FleetEditorTest, NavigationOnAMissingArchiveCreatesItEmptyAndSaysSo) {
  for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(command);
    // The previous command has just created the file, so it is removed to let each one meet a
    // missing archive.
    QFile::remove(archivePath());
    desktop.messages.clear();
    set("txtTarga", "SCRITTA");
    click(command);
    EXPECT_TRUE(QFile::exists(archivePath()));
    EXPECT_EQ(archive(), QByteArray());
    expectOnly(BoxKind::Info, QStringLiteral("L'archivio non contiene nessuna scheda."));
    EXPECT_EQ(position(), "");
    // With nothing to load, the text on the card stays.
    EXPECT_EQ(text("txtTarga"), "SCRITTA");
  }
}

// The position label before the command and the one expected after its failure.
struct Failing {
  const char* command;
  const char* positionBefore;
  const char* positionAfter;
};

TEST_F(FleetEditorTest, AnArchiveThatCannotBeOpenedShowsTheErrorBox) {
  // A folder bearing the archive's name cannot be opened as a file, whatever rights the user
  // running the tests has.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Flotta_Automezzi.pro"));
  // Save is tried with a blank position and with a number, so both appending and overwriting meet
  // the error.
  const Failing cases[] = {
      {"cmdPrimo", "", ""},    {"cmdIndietro", "2", "2"}, {"cmdAvanti", "", ""},
      {"cmdUltimo", "", ""},   {"cmdSalva", "", ""},      {"cmdSalva", "4", "4"},
      {"cmdDuplica", "4", ""},  // the duplicate clears the position before it opens
  };
  for (const Failing& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " from '" + c.positionBefore + "'");
    desktop.messages.clear();
    fillCard("AB123CD");
    set("lblPosizione", c.positionBefore);
    click(c.command);
    expectOnly(BoxKind::Error, kAccessError);
    EXPECT_EQ(position(), c.positionAfter);
    EXPECT_EQ(text("txtTarga"), "AB123CD");
  }
  // The folder standing in for the archive is still there and nothing was put in it.
  EXPECT_TRUE(QDir(archivePath()).isEmpty());
}

TEST_F(FleetEditorTest, DuplicateKeepsTheCardWithoutAttachmentsAndSavesACopy) {
  fillCard("AB123CD");
  set("txtNote", "Tagliando fatto");
  chkDisponibile()->setChecked(true);
  set("lblFile01", "libretto.pdf");
  set("lblDesc02", "Foto");
  click("cmdSalva");
  const QByteArray original = record(0);
  desktop.messages.clear();
  // Moves the focus away, so that finding it on txtVeicolo below is the duplicate's doing.
  edit("txtNote")->setFocus();

  click("cmdDuplica");
  expectOnly(BoxKind::Info,
             QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                            "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda in "
                            "archivio."));
  EXPECT_EQ(position(), "");
  for (const char* name : kAttachmentLabels) EXPECT_EQ(text(name), "") << name;
  EXPECT_EQ(text("txtTarga"), "AB123CD");
  // Only the attachments are dropped; the flag is copied like the other fields.
  EXPECT_TRUE(chkDisponibile()->isChecked());
  EXPECT_EQ(focusedName(), "txtVeicolo");

  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  ASSERT_EQ(archive().size(), 2 * kRecordSize);
  EXPECT_EQ(record(0), original);
  QByteArray expected = original;
  // The copy equals the original except from byte 2129 to the end, where the attachments' part is
  // all zeros. The replacement has the same length, so the record keeps its size.
  expected.replace(2129, kRecordSize - 2129, QByteArray(kRecordSize - 2129, '\0'));
  EXPECT_EQ(record(1), expected);
}

TEST_F(FleetEditorTest, DuplicateOfAnUnsavedCardIsRefusedAndChangesNothing) {
  fillCard("AB123CD");
  set("lblFile01", "libretto.pdf");
  click("cmdDuplica");
  expectOnly(BoxKind::Warning,
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                            "dopo che questa è stata inserita in archivio."));
  // The refusal comes before any clearing: the attachment label is still filled.
  EXPECT_EQ(text("lblFile01"), "libretto.pdf");
  EXPECT_FALSE(QFile::exists(archivePath()));
}

// Showing the window and the new-card command clear the same things, the lists' selection
// included; neither writes anything.
TEST_F(FleetEditorTest, ShowingTheWindowAndNewCardBothStartABlankCard) {
  threeVehicles();
  for (const char* start : {"show", "cmdNuovo"}) {
    SCOPED_TRACE(start);
    // Each pass starts from the stored third vehicle and then spoils the card, so every value
    // found blank below had something to clear.
    click("cmdUltimo");
    set("txtNote", "Non salvata");
    set("lblFile02", "foto.jpg");
    chkDisponibile()->setChecked(true);
    // Picks an entry in each list, so that the index -1 below shows a cleared selection and not
    // one that was never made.
    combo("txtVeicolo")->setCurrentIndex(2);
    combo("txtAlimentazione")->setCurrentIndex(1);
    combo("txtStato")->setCurrentIndex(0);
    edit("txtNote")->setFocus();
    if (QString(start) == "show") {
      w->close();
      EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
      // Closing the editor brings the start window back; it is hidden again before the editor is
      // shown.
      window("frmAvvio")->hide();
      w->show();
    } else {
      click("cmdNuovo");
    }
    for (const char* name : {"txtVeicolo", "txtTarga", "txtNote", "txtAlimentazione", "txtStato",
                             "lblFile02", "lblPosizione"})
      EXPECT_EQ(text(name), "") << name;
    EXPECT_FALSE(chkDisponibile()->isChecked());
    for (const char* name : {"txtVeicolo", "txtAlimentazione", "txtStato"})
      EXPECT_EQ(combo(name)->currentIndex(), -1) << name;
    // The window's own focus: shown again, it is not the active window yet.
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_EQ(w->focusWidget()->objectName(), "txtVeicolo");
  }
  EXPECT_EQ(archive().size(), 3 * kRecordSize);
  // The next save gets number 4, so the position was really blank; a leftover number would have
  // overwritten a vehicle.
  EXPECT_EQ(saveNew("DD444DD"), "4");
}

}  // namespace
