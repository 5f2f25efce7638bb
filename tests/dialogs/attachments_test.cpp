// The attachments dialog: copies into "Documenti_Allegati", the overwrite question, names that
// could leave the folder, failed copies, opening, and handing the slots back to the editor.
#include <QDir>
#include <QLabel>

#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/widgets.h"
#include "dialog_test.h"
#include "support/files.h"
#include "support/window_set_fixture.h"

namespace {

// Compared with the shown text as a whole, so the line breaks and accents have to match too.
const QString kOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome."
    "\r\n\r\nSi vuole sovrascrivere il file esistente?");
const QString kCannotCopy = QStringLiteral(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati."
    "\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella cartella di installazione "
    "del programma.");
const QString kBadName = QStringLiteral(
    "Attenzione: il nome del file scelto non può essere usato nella cartella dei documenti "
    "allegati.");

// Drives the dialog from the fines editor. A test fills the editor's six labels, queues what the
// file choice and the question will give back, then calls open(); the outcome is read from the
// labels, the folder and desktop.messages once open() has returned.
class AttachmentsTest : public WindowSetTest {
 protected:
  void SetUp() override {
    WindowSetTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test chooses files from a
    // directory that could not be made.
    ASSERT_TRUE(source.isValid());
    editor = window("frmMulte");
  }
  QLabel* label(const QString& name) { return component<QLabel>("frmMulte", name); }
  // Takes exactly six texts, file then description for each slot: index 3, for instance, is the
  // description of the second slot.
  void setLabels(const QStringList& six) {
    const char* names[] = {"lblFile01", "lblDesc01", "lblFile02",
                           "lblDesc02", "lblFile03", "lblDesc03"};
    for (int i = 0; i < 6; ++i) label(names[i])->setText(six[i]);
  }
  QStringList labels() {
    QStringList six;
    // Same order as in setLabels, so a test can compare the list it put in with the one it gets
    // back.
    for (const char* name :
         {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
      six << label(name)->text();
    return six;
  }
  // A file outside the program's folder, as the user would choose it.
  QString outside(const QString& name, const QByteArray& bytes) {
    const QString path = source.filePath(name);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
  }
  // Builds the path without making the file or its folder, so tests can also use it to check that
  // something is absent.
  QString stored(const QString& name) const { return folder.file("Documenti_Allegati/" + name); }
  // Opens the dialog from the fines editor with `tag`, running `act` while it is shown.
  void open(std::function<void(TfrmAllegaCartella&)> act, const QString& tag = "multe") {
    // The action has to be registered before the dialog opens, because the modal run is over by
    // the time OpenAttachments returns.
    WhileShown<TfrmAllegaCartella>(desktop, std::move(act));
    OpenAttachments(editor, tag);
  }
  // Slots count from 0 here but from 1 in the button names: slot 1 goes with "btnSfoglia02".
  static QLineEdit* file(TfrmAllegaCartella& w, int slot) { return w.attachmentSlots()[slot].file; }

  QTemporaryDir source;
  QWidget* editor = nullptr;
};

TEST_F(AttachmentsTest, StartsFromTheEditorsLabelsTrimmed) {
  setLabels({" verbale.pdf ", " Verbale ", "", "Foto", "\tfoto.jpg", ""});
  open([](TfrmAllegaCartella& w) {
    EXPECT_EQ(w.lblMemory()->text(), "multe");
    EXPECT_EQ(w.windowTitle(), " Allega file");
    const char* expected[][2] = {{"verbale.pdf", "Verbale"}, {"", "Foto"}, {"foto.jpg", ""}};
    for (int i = 0; i < 3; ++i) {
      const auto& slot = w.attachmentSlots()[i];
      EXPECT_EQ(slot.file->text(), expected[i][0]) << i;
      EXPECT_EQ(slot.desc->text(), expected[i][1]) << i;
      EXPECT_TRUE(slot.file->isReadOnly());
      // The button follows the file name alone. None of these files exists on disk, yet slots 0
      // and 2 can be opened; slot 1 has just a description and cannot.
      EXPECT_EQ(slot.open->isEnabled(), i != 1) << i;
    }
  });
}

TEST_F(AttachmentsTest, BrowseCopiesIntoTheFolderAndApplyHandsTheSlotsBack) {
  setLabels({"", "", "", "", "", ""});
  desktop.chosenFiles = {outside("ricorso.pdf", "PDF-1")};
  open([&](TfrmAllegaCartella& w) {
    Press(&w, "btnSfoglia02");
    EXPECT_EQ(file(w, 1)->text(), "ricorso.pdf");
    EXPECT_TRUE(w.attachmentSlots()[1].open->isEnabled());
    // The blanks around the description are there to be trimmed on the way back to the labels.
    w.attachmentSlots()[1].desc->setText("  Ricorso firmato ");
    Press(&w, "btnApplica");
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(ReadFileBytes(stored("ricorso.pdf")), "PDF-1");
  EXPECT_EQ(labels(), (QStringList{"", "", "ricorso.pdf", "Ricorso firmato", "", ""}));
  // The folder held no file of that name, so the overwrite question has no reason to appear.
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(AttachmentsTest, CancelledChoiceChangesNothing) {
  setLabels({"a.pdf", "A", "", "", "", ""});
  open([&](TfrmAllegaCartella& w) {
    // No chosen file is queued, which stands for the user closing the file choice without picking
    // one.
    Press(&w, "btnSfoglia01");
    EXPECT_EQ(file(w, 0)->text(), "a.pdf");
  });
  // The folder is not even created unless there is something to copy.
  EXPECT_FALSE(QDir(folder.file("Documenti_Allegati")).exists());
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(AttachmentsTest, ASameNamedFileIsReplacedOnlyAfterYes) {
  ASSERT_TRUE(QDir(folder.path()).mkpath("Documenti_Allegati"));
  for (BoxAnswer answer : {BoxAnswer::No, BoxAnswer::Yes}) {
    // Written again in each round, so that the second answer also starts from the old contents.
    ASSERT_TRUE(WriteFileBytes(stored("foto.jpg"), "OLD"));
    desktop.messages.clear();
    desktop.answers = {answer};
    desktop.chosenFiles = {outside("foto.jpg", "NEW")};
    open([&](TfrmAllegaCartella& w) {
      Press(&w, "btnSfoglia03");
      // Either way the slot names the file now in the folder.
      EXPECT_EQ(file(w, 2)->text(), "foto.jpg");
    });
    EXPECT_EQ(Messages(desktop), (std::vector<Message>{{BoxKind::Confirm, kOverwrite}}));
    EXPECT_EQ(ReadFileBytes(stored("foto.jpg")), answer == BoxAnswer::Yes ? "NEW" : "OLD");
  }
}

// Source and destination are the same file here, so a copy that first removed its destination
// would lose the contents.
TEST_F(AttachmentsTest, AFileChosenFromTheFolderItselfStaysIntact) {
  ASSERT_TRUE(QDir(folder.path()).mkpath("Documenti_Allegati"));
  // Written once, before the loop, so damage done in the first round would still show in the
  // second.
  ASSERT_TRUE(WriteFileBytes(stored("contratto.pdf"), "KEEP"));
  for (BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No}) {
    desktop.answers = {answer};
    desktop.chosenFiles = {stored("contratto.pdf")};
    open([&](TfrmAllegaCartella& w) {
      Press(&w, "btnSfoglia01");
      EXPECT_EQ(file(w, 0)->text(), "contratto.pdf");
    });
    EXPECT_EQ(ReadFileBytes(stored("contratto.pdf")), "KEEP");
  }
  // The messages are not cleared between rounds: two in all, one question for each answer.
  EXPECT_EQ(desktop.messages.size(), 2);
}

TEST_F(AttachmentsTest, NamesThatCouldLeaveTheFolderAreRefused) {
  QDir(source.path()).mkdir("sub");
  // Where the backslash is an ordinary character in file names, this is one odd name inside the
  // source directory; read as a path, it would climb two levels.
  const QString backslash = outside("..\\..\\Movira.ini", "X");
  // After their last slash the other three paths leave "..", "." and nothing at all, none of which
  // can name a copy.
  for (const QString& chosen :
       {backslash, source.filePath("sub/.."), source.filePath("sub/."), source.path() + "/"}) {
    setLabels({"old.pdf", "", "", "", "", ""});
    desktop.messages.clear();
    desktop.chosenFiles = {chosen};
    open([&](TfrmAllegaCartella& w) {
      Press(&w, "btnSfoglia01");
      EXPECT_EQ(file(w, 0)->text(), "old.pdf") << chosen.toStdString();
    });
    EXPECT_EQ(Messages(desktop), (std::vector<Message>{{BoxKind::Warning, kBadName}}))
        << chosen.toStdString();
  }
  // The name is refused before the folder is made, so a refusal leaves no trace on disk.
  EXPECT_FALSE(QDir(folder.file("Documenti_Allegati")).exists());
  EXPECT_FALSE(QFileInfo::exists(folder.file("Movira.ini")));
}

TEST_F(AttachmentsTest, AFailedCopyIsReportedAndTheSlotKeepsItsOldName) {
  setLabels({"old.pdf", "Vecchio", "", "", "", ""});
  // A source that cannot be read.
  desktop.chosenFiles = {source.filePath("missing.pdf")};
  open([&](TfrmAllegaCartella& w) {
    Press(&w, "btnSfoglia01");
    EXPECT_EQ(file(w, 0)->text(), "old.pdf");
    // Applying after the failure shows that the label gets the old name back, not the name of the
    // file that was never copied.
    Press(&w, "btnApplica");
  });
  EXPECT_EQ(Messages(desktop), (std::vector<Message>{{BoxKind::Warning, kCannotCopy}}));
  EXPECT_FALSE(QFileInfo::exists(stored("missing.pdf")));
  EXPECT_EQ(labels()[0], "old.pdf");

  // A folder that cannot be made: a file holds its name.
  ASSERT_TRUE(QDir(folder.file("Documenti_Allegati")).removeRecursively());
  ASSERT_TRUE(WriteFileBytes(folder.file("Documenti_Allegati"), "not a folder"));
  // Dropped so that the comparison below sees just the second failure.
  desktop.messages.clear();
  desktop.chosenFiles = {outside("nuovo.pdf", "N")};
  open([&](TfrmAllegaCartella& w) {
    Press(&w, "btnSfoglia01");
    EXPECT_EQ(file(w, 0)->text(), "old.pdf");
  });
  EXPECT_EQ(Messages(desktop), (std::vector<Message>{{BoxKind::Warning, kCannotCopy}}));
}

TEST_F(AttachmentsTest, OpenHandsTheStoredFileToTheShell) {
  setLabels({"", "", " verbale 12.pdf ", "", "", ""});
  open([&](TfrmAllegaCartella& w) {
    EXPECT_FALSE(w.attachmentSlots()[0].open->isEnabled());
    Press(&w, "btnApri02");
  });
  // The path is quoted because the file name has a blank inside. folder.path() already ends with a
  // separator, so none is added before "Documenti_Allegati". The file itself does not exist: the
  // path is handed over without a message box being needed first.
  EXPECT_EQ(desktop.opened,
            QStringList{"\"" + folder.path() + "Documenti_Allegati/verbale 12.pdf\""});
}

TEST_F(AttachmentsTest, ClearingASlotKeepsItsDescriptionAndTheFile) {
  ASSERT_TRUE(QDir(folder.path()).mkpath("Documenti_Allegati"));
  ASSERT_TRUE(WriteFileBytes(stored("a.pdf"), "A"));
  setLabels({"a.pdf", "Prima", "b.pdf", "Seconda", "", ""});
  open([&](TfrmAllegaCartella& w) {
    // Clearing empties the file name and disables its open button, but touches neither the
    // description nor the second slot.
    QTest::mouseClick(w.attachmentSlots()[0].clear, Qt::LeftButton);
    EXPECT_EQ(file(w, 0)->text(), "");
    EXPECT_FALSE(w.attachmentSlots()[0].open->isEnabled());
    Press(&w, "btnApplica");
  });
  EXPECT_EQ(labels(), (QStringList{"", "Prima", "b.pdf", "Seconda", "", ""}));
  // Clearing drops the reference to the copy, not the copy.
  EXPECT_TRUE(QFileInfo::exists(stored("a.pdf")));
}

TEST_F(AttachmentsTest, CancelKeepsTheCopyButNotTheSlots) {
  setLabels({"", "", "", "", "", ""});
  desktop.chosenFiles = {outside("c.pdf", "C")};
  open([&](TfrmAllegaCartella& w) {
    Press(&w, "btnSfoglia01");
    Press(&w, "btnAnnulla");
    EXPECT_FALSE(w.isVisible());
  });
  // The copy is made when the file is chosen, not on apply, so cancelling afterwards does not undo
  // it.
  EXPECT_EQ(ReadFileBytes(stored("c.pdf")), "C");
  EXPECT_EQ(labels(), (QStringList{"", "", "", "", "", ""}));
}

TEST_F(AttachmentsTest, ApplyWritesIntoTheEditorTheTagNames) {
  // The dialog opened from the fines editor with another editor's tag writes into that one.
  QLabel* warehouse = component<QLabel>("frmMagazzino", "lblDesc01");
  // A known text to start from, so that the change below can come from nothing but the apply.
  warehouse->setText("before");
  setLabels({"", "dalle multe", "", "", "", ""});
  // The blanks around the tag are trimmed before it is compared; the case of its letters still
  // counts, as the loop below shows with "Multe".
  open([&](TfrmAllegaCartella& w) { Press(&w, "btnApplica"); }, " magazzino ");
  EXPECT_EQ(warehouse->text(), "dalle multe");

  // Tags are exact: another one writes nothing and leaves the dialog open until "Annulla".
  for (const char* tag : {"Multe", "multa", ""}) {
    setLabels({"x.pdf", "X", "", "", "", ""});
    open(
        [&](TfrmAllegaCartella& w) {
          w.attachmentSlots()[0].desc->setText("changed");
          Press(&w, "btnApplica");
          EXPECT_TRUE(w.isVisible()) << tag;
          // With an unknown tag apply does not close the dialog, so the action has to end the
          // modal run itself.
          Press(&w, "btnAnnulla");
          EXPECT_FALSE(w.isVisible()) << tag;
        },
        tag);
    // The dialog held "changed" when apply was pressed, yet the fines editor keeps its own text.
    EXPECT_EQ(labels()[1], "X") << tag;
  }
}

}  // namespace
