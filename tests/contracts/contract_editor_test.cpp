// The contract editor's own commands: the proposed number, what "Nuovo" presets and keeps, the
// six save checks in their order, append then overwrite, navigation with its boxes, and the
// header fields remembered in "Movira.ini".
#include <QDir>
#include <QFile>

#include "common/ui/remembered_fields.h"
#include "contract_window.h"

namespace {

// Drives the contract editor by clicks, typed keys and component names, then compares four
// results: the window's texts, the boxes collected in desktop.messages, the archive's bytes and
// the settings file. Boxes pile up across clicks, so a test clears the list before the click it
// judges when earlier ones may have left some. Saving tests run cmdNuovo, then fillRequired, then
// cmdSalva, because the first would wipe what the second enters. An empty lblPosizione stands for
// a card without a record, and this decides between append and overwrite.
const char* const kHeaderFields[] = {"txtDitta", "txtLuogo",         "txtSedeRit", "txtSedeRic",
                                     "txtForo",  "txtAssicurazioni", "txtPrivacy"};

class ContractEditorTest : public ContractWindowTest {
 protected:
  // An empty line leaves the section present but without an Inizio key, which is the brand-new
  // year case.
  void writeStart(const QByteArray& line) {
    ASSERT_TRUE(WriteFileBytes(folder.file("Movira.ini"),
                               "[Numerazione Contratti NSC]\r\n" + line + "\r\n"));
  }
  // The size is asserted first so that messages[0] exists. A failed ASSERT leaves this helper
  // only, and the calling test goes on.
  void expectOnly(BoxKind kind, const QString& message) {
    ASSERT_EQ(desktop.messages.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(desktop.messages[0].kind, kind);
    EXPECT_EQ(desktop.messages[0].text, message);
  }
  // Values come from the names without "txt": "txtSedeRit" with " S.r.l." gives "SedeRit S.r.l.",
  // so a value landing in the wrong header field is noticed.
  void setHeader(const QString& suffix) {
    for (const char* name : kHeaderFields) set(name, QString::fromUtf8(name).mid(3) + suffix);
  }
};

struct Numbering {
  const char* settingsLine;  // in [Numerazione Contratti NSC]
  int stored;                // contracts already in the year's file
  const char* number;
  const char* start;  // lblInizio afterwards
};

// The start is itself the first number: 100 with no contracts gives 100, 1 with 12 gives 13, and 7
// with 2 gives 9. Without the key the start counts as 1.
TEST_F(ContractEditorTest, NewProposesTheStartPlusTheContractsOfTheYear) {
  const Numbering cases[] = {
      {"", 0, "1", "1"},  // a brand-new year, no start written
      {"Inizio=1", 12, "13", "1"},
      {"Inizio=100", 0, "100", "100"},
      {"Inizio= 7 ", 2, "9", "7"},  // blanks around a number
  };
  for (const Numbering& c : cases) {
    SCOPED_TRACE(c.settingsLine);
    // Without this the 12 contracts of the second case would still be counted in the third.
    QFile::remove(archivePath());
    // These records carry no NumContratto, so the proposal has to come from counting records, not
    // from the highest number stored.
    for (int i = 0; i < c.stored; ++i) appendContracts({Contract({{"Cliente", "X"}})});
    writeStart(c.settingsLine);
    desktop.messages.clear();
    click("cmdNuovo");
    EXPECT_EQ(text("txtNumContratto"), c.number);
    EXPECT_EQ(text("lblInizio"), c.start);
    EXPECT_TRUE(desktop.messages.isEmpty());
  }
}

TEST_F(ContractEditorTest, NewRefusesAStartThatIsNoWholeNumberFromZeroTo99999) {
  expectNumberingStarts("Numerazione Contratti NSC", "txtNumContratto");
  // The start as read stays in lblInizio; the number is what is refused.
  EXPECT_EQ(text("lblInizio"), "12,5");
  // A successful cmdNuovo fills this date, so a refused start must not leave presets behind.
  EXPECT_EQ(text("txtDataInizio"), "");
}

// Old values go into kept, emptied and reset fields alike, so one that the click wrongly leaves or
// wipes shows up. The expected date and time are constants and hold only while the fixture
// supplies that moment as the current one.
TEST_F(ContractEditorTest, NewPresetsDatesAndTimeAndKeepsOnlyTheHeader) {
  setHeader(" S.r.l.");
  for (const char* name : {"txtCliente", "txtTarga", "txtNote", "txtTotGiorni", "txtDataFine"})
    set(name, "vecchio");
  set("txtImporto", "12,00");
  set("txtVeicolo", "Camper");
  // Ticked first, so that the unticked state below has to come from the click.
  checkBox("chkDaSaldare")->setChecked(true);
  for (const char* name : kAttachmentLabels) set(name, "allegato");
  set("lblPosizione", "4");

  click("cmdNuovo");
  EXPECT_EQ(text("txtData"), "05/03/2024");
  EXPECT_EQ(text("txtDataInizio"), "05/03/2024");
  EXPECT_EQ(text("txtOraInizio"), "09:07");
  for (const char* name :
       {"txtCliente", "txtTarga", "txtNote", "txtTotGiorni", "txtDataFine", "txtVeicolo"})
    EXPECT_EQ(text(name), "") << name;
  // Amounts restart at "0,00" rather than empty; txtImporto held "12,00" before.
  for (const char* name : {"txtImporto", "txtTotale", "txtCauzione"}) EXPECT_EQ(text(name), "0,00");
  EXPECT_FALSE(checkBox("chkDaSaldare")->isChecked());
  for (const char* name : kAttachmentLabels) EXPECT_EQ(text(name), "") << name;
  for (const char* name : kHeaderFields)
    EXPECT_EQ(text(name), QString::fromUtf8(name).mid(3) + " S.r.l.");
  // The old position 4 must go, or the next save would be aimed at that record instead of
  // appending.
  EXPECT_EQ(position(), "");
  EXPECT_EQ(focusedName(), "txtCliente");
}

// The number depends on counting the archive, so the failure has to come before any field is
// cleared.
TEST_F(ContractEditorTest, NewOnAnArchiveThatCannotBeOpenedLeavesTheCard) {
  set("txtCliente", "Rossi Mario");
  breakArchive();
  click("cmdNuovo");
  expectOnly(BoxKind::Error, ArchiveAccessError);
  EXPECT_EQ(text("txtCliente"), "Rossi Mario");
  EXPECT_EQ(text("txtNumContratto"), "");
}

struct SaveCheck {
  const char* ditta;
  const char* number;
  const char* date;
  const char* place;
  const char* customer;
  const char* message;
  const char* focus;
};

// Most rows leave the fields after the failing one blank, so checks run in another order would
// give another message. Blank and tab count as empty. The fifth row fills everything, which leaves
// the blank before an otherwise real date as the sole reason for refusal.
TEST_F(ContractEditorTest, SaveChecksSixThingsInOrder) {
  const SaveCheck cases[] = {
      {" ", "", "", "", "",
       "Attenzione: per salvare la scheda è necessario indicare la denominazione della propria "
       "Ditta di autonoleggio.",
       "txtDitta"},
      {"Movira", "\t", "", "", "",
       "Attenzione: per salvare la scheda è necessario indicare il numero del contratto.",
       "txtNumContratto"},
      {"Movira", "13", "  ", "", "",
       "Attenzione: per salvare la scheda è necessario indicare la data di stipula del "
       "contratto.",
       "txtData"},
      {"Movira", "13", "31/02/2024", "", "",
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
       "indicare una data valida nel formato gg/mm/anno.",
       "txtData"},
      {"Movira", "13", " 05/03/2024", "Roma", "Rossi",
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
       "indicare una data valida nel formato gg/mm/anno.",
       "txtData"},
      {"Movira", "13", "05/03/2024", "", "",
       "Attenzione: per salvare la scheda è necessario indicare il luogo di stipula del "
       "contratto.",
       "txtLuogo"},
      {"Movira", "13", "05/03/2024", "Roma", " ",
       "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.",
       "txtCliente"},
  };
  for (const SaveCheck& c : cases) {
    SCOPED_TRACE(c.focus);
    desktop.messages.clear();
    set("txtDitta", c.ditta);
    set("txtNumContratto", c.number);
    set("txtData", c.date);
    set("txtLuogo", c.place);
    set("txtCliente", c.customer);
    // No check points to txtNote, so the focus found afterwards was moved by the refused save.
    edit("txtNote")->setFocus();
    click("cmdSalva");
    expectOnly(BoxKind::Warning, QString::fromUtf8(c.message));
    EXPECT_EQ(focusedName(), c.focus);
    EXPECT_EQ(text("txtData"), c.date);  // a wrong date stays for correction
    // A refused save stops before the archive file is even created.
    EXPECT_FALSE(QFile::exists(archivePath()));
  }
}

// The note changes between the two saves, so the record shows whether the second one was really
// written.
TEST_F(ContractEditorTest, FirstSaveAppendsAndTheNextOverwritesTheSameRecord) {
  click("cmdNuovo");
  fillRequired();
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  set("txtNote", "pagato in contanti");
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  // One record's size after two saves proves that the second did not append.
  ASSERT_EQ(archive().size(), kContractSize);
  // Texts are stored as a length byte and then the characters: 0x12 is 18, the length of the note,
  // hence 19 bytes.
  EXPECT_EQ(record(0).mid(3320, 19), QByteArray("\x12pagato in contanti"));
  EXPECT_EQ(messageTexts(), (QStringList{kAppendNotice, kOverwriteNotice}));
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Info);
}

// The amount still has the focus when cmdSalva is clicked, so its exit rule must run before the
// record is built. "1,2,3" is no amount and becomes "0,00" both on the card and in the file.
TEST_F(ContractEditorTest, SaveAppliesTheExitRuleOfTheFocusedAmountFirst) {
  click("cmdNuovo");
  fillRequired();
  focusEmpty("txtImporto");
  type("1,2,3");
  click("cmdSalva");
  EXPECT_EQ(text("txtImporto"), "0,00");
  // The literal is split because a hex escape takes in following hex digits, and the 0 of "0,00"
  // would join \x04.
  EXPECT_EQ(record(0).mid(2157, 5), QByteArray("\x04"
                                               "0,00"));
}

TEST_F(ContractEditorTest, SaveFailureShowsAWarningAndKeepsTheCard) {
  click("cmdNuovo");
  fillRequired();
  // Broken after cmdNuovo, which needs the archive too and would stop with its own box.
  breakArchive();
  desktop.messages.clear();
  click("cmdSalva");
  expectOnly(BoxKind::Warning, ArchiveAccessError);
  // Still empty, so the card does not pass for a stored one after the failure.
  EXPECT_EQ(position(), "");
  EXPECT_EQ(text("txtCliente"), "Rossi Mario");
}

// The steps form one walk, each starting where the last ended. With no position cmdAvanti loads
// the first contract; at 3 it stays on 3, and cmdIndietro at 1 stays on 1, both without a box.
TEST_F(ContractEditorTest, NavigationWalksTheYearAndLoadsEveryField) {
  appendContracts({Contract({{"NumContratto", "1"}, {"Cliente", "Uno"}, {"Ditta", "Ditta 1"}}),
                   Contract({{"NumContratto", "2"}, {"Cliente", "Due"}}),
                   Contract({{"NumContratto", "3"}, {"Cliente", "Tre"}})});
  const struct {
    const char* command;
    const char* position;
    const char* customer;
  } steps[] = {
      {"cmdAvanti", "1", "Uno"},   {"cmdAvanti", "2", "Due"},   {"cmdUltimo", "3", "Tre"},
      {"cmdAvanti", "3", "Tre"},   {"cmdIndietro", "2", "Due"}, {"cmdPrimo", "1", "Uno"},
      {"cmdIndietro", "1", "Uno"},
  };
  for (const auto& s : steps) {
    click(s.command);
    EXPECT_EQ(position(), s.position) << s.command;
    EXPECT_EQ(text("txtCliente"), s.customer) << s.command;
  }
  // A loaded contract brings its own header values; one without them empties them.
  EXPECT_EQ(text("txtDitta"), "Ditta 1");
  click("cmdAvanti");
  EXPECT_EQ(text("txtDitta"), "");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ContractEditorTest, NavigationFailuresUseTheirOwnBoxes) {
  const std::pair<const char*, BoxKind> commands[] = {
      {"cmdPrimo", BoxKind::Warning},
      {"cmdIndietro", BoxKind::Error},
      {"cmdAvanti", BoxKind::Error},
      {"cmdUltimo", BoxKind::Error},
  };
  breakArchive();
  // Position and boxes are reset for each command, so none depends on where the previous one
  // ended.
  for (const auto& [command, box] : commands) {
    desktop.messages.clear();
    set("lblPosizione", "");
    click(command);
    expectOnly(box, ArchiveAccessError);
  }
}

TEST_F(ContractEditorTest, HeaderFieldsSurviveNewAndARestartThroughTheSettingsFile) {
  setHeader("  ");
  set("txtDitta", "  Movira Noleggi  ");
  set("txtForo", "");
  click("cmdNuovo");
  click("cmdEsci");
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
  // Comparing the whole file fixes key order, line ends and the keys that differ from component
  // names, such as Polizze for txtAssicurazioni. Outer blanks are gone, and an empty field keeps
  // its key.
  EXPECT_EQ(settings(),
            "[Contratti NSC]\r\n"
            "Ditta=Movira Noleggi\r\n"
            "Luogo=Luogo\r\n"
            "Sede Ritiro=SedeRit\r\n"
            "Sede Riconsegna=SedeRic\r\n"
            "Foro=\r\n"
            "Polizze=Assicurazioni\r\n"
            "Titolare Privacy=Privacy\r\n");

  // A new run of the program: the window is made afresh and reads them back.
  DestroyWindowSet();
  CreateWindowSet();
  // The old pointer belongs to the destroyed set and must be replaced before the editor is used
  // again.
  editorWindow = window("frmContrattiNSC");
  editorWindow->show();
  QApplication::processEvents();
  EXPECT_EQ(text("txtDitta"), "Movira Noleggi");
  EXPECT_EQ(text("txtAssicurazioni"), "Assicurazioni");
  EXPECT_EQ(text("txtForo"), "");
  EXPECT_EQ(text("txtCliente"), "");
}

TEST_F(ContractEditorTest, ClosingWhenTheSettingsCannotBeWrittenSaysSoAndStillCloses) {
  // A directory holding the file's name makes writing the settings fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Movira.ini"));
  click("cmdEsci");
  expectOnly(BoxKind::Error, kSettingsWriteError);
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(ContractEditorTest, ComboFieldsStoreTypedTextOutsideTheirLists) {
  click("cmdNuovo");
  fillRequired();
  set("txtAlimentazione", "Idrogeno");
  set("txtCapRes", "AB12");
  click("cmdSalva");
  EXPECT_EQ(record(0).mid(1240, 9), QByteArray("\x08Idrogeno"));
  EXPECT_EQ(record(0).mid(482, 5), QByteArray("\x04"
                                              "AB12"));
}

}  // namespace
