// Every window that writes a whole file, on a disk that fails part-way and on a real full disk:
// the old file stays byte for byte and the window shows its own error, never its success text.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>

#include "common/crypt.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/windows.h"
#include "common/whole_file.h"
#include "customers/customer_card.h"
#include "customers/frm_exp_clienti.h"
#include "shell/frm_cambia_password.h"
#include "shell/frm_password.h"
#include "support/export_sheet.h"
#include "support/files.h"
#include "support/small_disk.h"
#include "support/window_set_fixture.h"

namespace {

// The closing advice shared by the settings, logo and attachment errors. Texts are compared in
// full, so the line breaks count too.
const QString kSaveAdvice = QStringLiteral(
    "\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella cartella di installazione "
    "del programma.");

// With prefixOnly set, just the start of the text is compared, for a message that ends in a reason
// that varies.
struct ExpectedMessage {
  BoxKind kind;
  QString text;
  bool prefixOnly = false;
};

// Holds a table of user actions that each rewrite one file, and one check that runs any of them on
// a disk made to fail. To cover another window, add a row with its file, its old content, the
// action and the boxes expected.
class WholeFileWindowsTest : public WindowSetTest {
 protected:
  struct Writer {
    const char* name;
    QString file;                        // in the program folder
    QByteArray old;                      // what it holds before
    std::function<void()> act;           // the user's action that rewrites it
    std::vector<ExpectedMessage> shown;  // every message box, in order
  };

  // The fault is cleared before the base class tears down, so that it cannot hit anything written
  // there.
  void TearDown() override {
    SetWholeFileFaultForTests(-1, 0);
    WindowSetTest::TearDown();
  }

  void pressWhileShown(const char* button) {
    // The handler keeps the pointer, not a copy of the name, so the name must live as long as the
    // handler; the callers pass literals.
    desktop.onModal = [button](QDialog& w) {
      if (auto* b = w.findChild<QPushButton*>(QString::fromUtf8(button))) b->click();
    };
  }

  // The actions capture this fixture and must not outlive it. They run several times, so each sets
  // up the dialogs and answers it needs.
  std::vector<Writer> writers() {
    std::vector<Writer> all;
    all.push_back({"password",
                   "unins000.dll",
                   "[Accesso]\r\nValore=" + Crypt::Encrypt("NOLEGGIO").toLatin1() + "\r\n",
                   [this] {
                     // The change window is reached through the login window's button, as a user
                     // would. The old password is typed in small letters although the file holds
                     // it encrypted from capitals.
                     auto* login = window<TfrmPassword>("frmPassword");
                     auto* change = window<TfrmCambiaPassword>("frmCambiaPassword");
                     login->show();
                     login->btnCambiaPassword->click();
                     change->txtPasswordOld->setText("noleggio");
                     change->txtPasswordNew->setText("segreto");
                     change->txtConferma->setText("segreto");
                     change->cmdOK->click();
                   },
                   {{BoxKind::Plain,
                     "Attenzione: si è verificato un errore durante la procedura di modifica "
                     "della password. Si consiglia di reinstallare il software."}}});
    all.push_back({"settings",
                   "Movira.ini",
                   "[Ditta Emittente]\r\nDitta=Rossi Noleggi\r\n[Numerazione Preventivi]\r\n"
                   "Inizio=100\r\n",
                   [this] {
                     // The handler must be in place before OpenNumbering, because it works the
                     // dialog while that is shown. It replaces the starting number 100 with 5, so
                     // there is a change to save.
                     desktop.onModal = [](QDialog& w) {
                       w.findChild<QLineEdit*>("txtInizio")->setText("5");
                       w.findChild<QPushButton*>("btnApplica")->click();
                     };
                     OpenNumbering(nullptr, "preventivi", " Numerazione");
                   },
                   {{BoxKind::Error,
                     "Attenzione: non è stato possibile salvare l'inizio della numerazione nel "
                     "file delle impostazioni." +
                         kSaveAdvice}}});
    // The text after "Motivo: " depends on the failure, so this row compares the prefix alone.
    all.push_back(
        {"PDF",
         "Cliente.pdf",
         "%PDF-1.3 un documento precedente",
         [] { ExportCustomerCardPdf(); },
         {{BoxKind::Error,
           "Attenzione: non è stato possibile creare il file PDF.\r\n\r\nMotivo: ", true}}});
    // Two boxes are expected in this order: the question before the export, then the access error.
    all.push_back({"spreadsheet",
                   "Clienti.xls",
                   "<html>un foglio precedente</html>",
                   [this] {
                     RunExportWindow<TfrmExpClienti>(
                         desktop, [](TfrmExpClienti& w) { w.cmdEsportaClick(); });
                   },
                   {{BoxKind::Confirm, kExportQuestion}, {BoxKind::Plain, kExportAccessError}}});
    all.push_back(
        {"logo",
         "Logo.bmp",
         "BM un logo precedente",
         [this] {
           // Presses the button that saves the logo while the dialog is open; it has to be
           // arranged before OpenLogo.
           pressWhileShown("btnApplica");
           OpenLogo(nullptr);
         },
         {{BoxKind::Error,
           "Attenzione: non è stato possibile salvare il logo della Ditta." + kSaveAdvice}}});
    all.push_back(
        {"attachment",
         "Documenti_Allegati/patente.pdf",
         "allegato precedente",
         [this] {
           // The picked file lies outside the program folder, so filling the program folder's disk
           // leaves it readable. Its 65536 bytes differ from the old attachment, so a copy that
           // went through would be noticed.
           const QString chosen = outside.filePath("patente.pdf");
           WriteFileBytes(chosen, QByteArray(64 * 1024, 'p'));
           desktop.chosenFiles = {chosen};
           // The existing file has the same name, so the overwrite question comes first. Only a
           // Yes leads on to the copy that has to fail.
           desktop.answers = {BoxAnswer::Yes};
           pressWhileShown("btnSfoglia01");
           OpenAttachments(window("frmMulte"), "multe");
         },
         {{BoxKind::Confirm,
           "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso "
           "nome.\r\n\r\nSi vuole sovrascrivere il file esistente?"},
          {BoxKind::Warning,
           "Attenzione: non è stato possibile copiare il file nella cartella dei documenti "
           "allegati." +
               kSaveAdvice}}});
    return all;
  }

  // Puts the old file in place, lets `breakDisk` spoil the disk, runs the action, and says
  // what went wrong (empty when the old file stayed and the right messages were shown).
  QString check(const Writer& w, const std::function<bool()>& breakDisk) {
    // Messages and the dialog handler of the previous action are dropped, or they would be counted
    // against this one.
    desktop.messages.clear();
    desktop.onModal = nullptr;
    const QString path = folder.file(w.file);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The old file is written first and the disk spoiled after it; the other way round, the
    // preparation itself could fail.
    if (!WriteFileBytes(path, w.old) || !breakDisk()) return "could not prepare";
    w.act();
    QString failure;
    if (ReadFileBytes(path) != w.old) failure += "the old file changed; ";
    // Looks for leftovers named after the file with a dot in front, such as ".Movira.ini" plus any
    // ending, in the file's own folder. For the attachment that is the subfolder.
    const QStringList left = QDir(QFileInfo(path).absolutePath())
                                 .entryList(QStringList{"." + QFileInfo(path).fileName() + "*"},
                                            QDir::Files | QDir::Hidden);
    if (!left.isEmpty()) failure += "left behind: " + left.join(' ') + "; ";
    // The counts are compared first, which keeps the index below within both lists. An extra box,
    // such as a success text, is therefore a failure as well.
    bool same = desktop.messages.size() == qsizetype(w.shown.size());
    for (std::size_t i = 0; same && i < w.shown.size(); ++i) {
      const RecordedMessage& m = desktop.messages[qsizetype(i)];
      same =
          m.kind == w.shown[i].kind &&
          (w.shown[i].prefixOnly ? m.text.startsWith(w.shown[i].text) : m.text == w.shown[i].text);
    }
    if (!same) {
      failure += "messages:";
      for (const RecordedMessage& m : desktop.messages)
        failure += QStringLiteral(" [%1] %2").arg(int(m.kind)).arg(m.text);
    }
    return failure;
  }

  QTemporaryDir outside;  // where the user picks attachments from
};

TEST_F(WholeFileWindowsTest, AWriteFailingPartWayKeepsTheOldFileAndShowsTheWindowsError) {
  for (const Writer& w : writers()) {
    // Fails once before any byte has gone out and once after seven, when part of the new content
    // has already been written.
    for (qint64 sentBeforeFailure : {qint64(0), qint64(7)}) {
      const QString failure = check(w, [&] {
        SetWholeFileFaultForTests(sentBeforeFailure, ENOSPC);
        return true;
      });
      // Cleared at once, because the next round has to write its old file without errors.
      SetWholeFileFaultForTests(-1, 0);
      EXPECT_TRUE(failure.isEmpty())
          << w.name << " after " << sentBeforeFailure << " bytes: " << failure.toStdString();
    }
  }
}

TEST_F(WholeFileWindowsTest, OnARealFullDiskTheOldFilesStayAndTheErrorsAreShown) {
  const QString programFolder = QDir(folder.path()).absolutePath();
  QString failure;
  const SmallDiskResult result = RunOnSmallDisk(
      programFolder, 1024,
      [&](QString& found) {
        for (const Writer& w : writers()) {
          // The filler of the previous round is removed to make room for the next old file; check
          // then fills the disk again before the action runs.
          QFile::remove(programFolder + "/zz-riempitivo");
          const QString one = check(w, [&] { return FillDisk(programFolder); });
          // Failures are gathered under the writer's name, so one bad window does not hide the
          // others.
          if (!one.isEmpty()) found += QString::fromUtf8(w.name) + ": " + one + "\n";
        }
      },
      &failure);
  if (result == SmallDiskResult::Unavailable) GTEST_SKIP() << "this machine cannot mount a tmpfs";
  EXPECT_EQ(result, SmallDiskResult::Passed) << failure.toStdString();
}

}  // namespace
