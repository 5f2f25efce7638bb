/*
 * Drives the login window and the password change window with key events and clicks, then checks
 * the messages shown, the windows left visible and the bytes of the password file. Tests that need
 * a stored password write that file into the test's own folder before they type.
 * PasswordChangeTest builds on LoginTest: its set-up stores a password and goes to the change
 * window through the login window, so its tests begin there. Messages pile up on the fake desktop,
 * so a test that makes several attempts clears them in between.
 */
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/crypt.h"
#include "shell/frm_cambia_password.h"
#include "shell/frm_password.h"
#include "support/files.h"
#include "support/window_set_fixture.h"

namespace {

const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");

// Written byte for byte, CRLF line ends included, because a test compares the file the program
// saves with this result.
QByteArray passwordFileBytes(const QString& hex) {
  return "[Accesso]\r\nValore=" + hex.toLatin1() + "\r\n";
}

class LoginTest : public WindowSetTest {
 protected:
  // The base set-up comes first, since the windows looked up here are created by it. They start
  // hidden, so the login window is shown by hand.
  void SetUp() override {
    WindowSetTest::SetUp();
    login = window<TfrmPassword>("frmPassword");
    change = window<TfrmCambiaPassword>("frmCambiaPassword");
    login->show();
  }
  void storePassword(const QByteArray& fileBytes) {
    // Despite its name the file is plain text: a section line and the value in hexadecimal.
    ASSERT_TRUE(WriteFileBytes(folder.file("unins000.dll"), fileBytes));
  }
  QByteArray passwordFile() { return ReadFileBytes(folder.file("unins000.dll")); }
  // Types `text` with real key events (accented letters are set: the key helpers take ASCII).
  void type(QLineEdit* field, const QString& text) {
    // Focus follows the active window, so the field's window is made active before the field gets
    // the focus.
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    // keyClicks adds to what the field holds, so text from an earlier attempt has to go first.
    field->clear();
    bool ascii = true;
    // One character from 128 up is enough to have the whole text set at once: "perché" is not
    // typed letter by letter.
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii)
      QTest::keyClicks(field, text);
    else
      field->setText(text);
  }
  // Logs in with `text` typed and Enter pressed.
  void login_with(const QString& text) {
    type(login->txtPassword, text);
    QTest::keyClick(login->txtPassword, Qt::Key_Return);
  }
  // Goes through the login window's button instead of calling show(), so the login window is
  // hidden as it is for a user.
  void openChange() {
    login->btnCambiaPassword->click();
    ASSERT_TRUE(change->isVisible());
  }

  TfrmPassword* login = nullptr;
  TfrmCambiaPassword* change = nullptr;
};

TEST_F(LoginTest, OnlyTheLoginWindowIsVisibleAtStart) {
  EXPECT_EQ(visibleWindows(), QStringList{"frmPassword"});
  // Every other module window exists for whoever reaches it, and is hidden.
  for (const char* name : {"frmAvvio", "frmCambiaPassword", "frmClienti", "frmContrattiNSC",
                           "frmDDT", "frmFlotta", "frmMagazzino", "frmMenuDDT", "frmMenuPreventivi",
                           "frmMenuTariffario", "frmMulte", "frmPrenotazioni", "frmPreventivi",
                           "frmScadenzario", "frmTariffario", "frmMenuCamere", "frmPlanning"}) {
    // Looked up by object name. A null here would mean that the window was not created at start.
    QWidget* w = FindModuleWindow(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_FALSE(w->isVisible()) << name;
  }
  EXPECT_EQ(login->windowTitle(), " Movira 4.0 - Noleggio");
  EXPECT_FALSE(login->cmdOK->isEnabled());
}

TEST_F(LoginTest, BlanksKeepOkDisabledAndEnterDoesNothing) {
  storePassword(passwordFileBytes(Crypt::Encrypt("NOLEGGIO")));
  type(login->txtPassword, "   ");
  EXPECT_FALSE(login->cmdOK->isEnabled());
  // A password is stored, so had Enter judged the blanks, the wrong password message would have
  // come up.
  QTest::keyClick(login->txtPassword, Qt::Key_Return);
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_TRUE(login->isVisible());
  // One character that is not a blank is enough, even behind a blank.
  type(login->txtPassword, " x");
  EXPECT_TRUE(login->cmdOK->isEnabled());
}

TEST_F(LoginTest, PasswordInAnyCaseWithBlanksOpensTheMainMenu) {
  storePassword(passwordFileBytes(Crypt::Encrypt("NOLEGGIO")));
  // The outer blanks are dropped and the rest upper-cased, which gives the stored NOLEGGIO.
  login_with("  NoLeGgIo ");
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(LoginTest, WrongPasswordIsReportedAndTheFieldEmptied) {
  storePassword(passwordFileBytes(Crypt::Encrypt("NOLEGGIO")));
  // The stored password without its last letter: a matching beginning is not enough.
  login_with("noleggi");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text, kWrong);
  EXPECT_TRUE(login->txtPassword->text().isEmpty());
  EXPECT_FALSE(login->cmdOK->isEnabled());
  EXPECT_TRUE(login->isVisible());
}

TEST_F(LoginTest, AccentedLettersAreNotUpperCased) {
  // The typed "perché" becomes "PERCHé": the plain letters are raised and the accented one stays
  // small. Were it raised too, the stored value would no longer match.
  storePassword(passwordFileBytes(Crypt::Encrypt("PERCHé")));
  login_with(QStringLiteral("perché"));
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(LoginTest, MissingOrUnreadableStoredPassword) {
  // Nothing stored: no typed password can match, and nothing is written.
  login_with("noleggio");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].text, kWrong);
  // Looking for the password must not create its file.
  EXPECT_FALSE(QFile::exists(folder.file("unins000.dll")));

  // A stored value that is not hexadecimal: the read error, the window as it was.
  storePassword("[Accesso]\r\nValore=62ZZ\r\n");
  // The first pair, 62, is hexadecimal and the second, ZZ, is not, so the value fails part of the
  // way through. The message from the first attempt is cleared so that the count below starts
  // again.
  desktop.messages.clear();
  login_with("noleggio");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text, kReadError);
  // A wrong password empties the field; a failed read leaves the typed text in place.
  EXPECT_EQ(login->txtPassword->text(), "noleggio");
  EXPECT_TRUE(login->isVisible());
}

TEST_F(LoginTest, ExitEndsTheProgram) {
  login->cmdEsci->click();
  // The exit command sets a request that can be read back, so the test process itself goes on.
  EXPECT_TRUE(TerminationRequested());
}

class PasswordChangeTest : public LoginTest {
 protected:
  // The password is stored before the change window opens, so it is there for the tests that
  // change it and for the login after that.
  void SetUp() override {
    LoginTest::SetUp();
    storePassword(passwordFileBytes(Crypt::Encrypt("NOLEGGIO")));
    openChange();
  }
  // Uses the inherited type(), so ASCII text arrives as real key events, in the order in which
  // Enter walks through the fields.
  void fill(const QString& old, const QString& fresh, const QString& confirm) {
    type(change->txtPasswordOld, old);
    type(change->txtPasswordNew, fresh);
    type(change->txtConferma, confirm);
  }
};

TEST_F(PasswordChangeTest, OkNeedsAllThreeFieldsAndEnterGoesRound) {
  EXPECT_EQ(visibleWindows(), QStringList{"frmCambiaPassword"});
  // Without an active window there may be no focused widget at all, and that is accepted too.
  EXPECT_TRUE(change->txtPasswordOld->hasFocus() || !QApplication::focusWidget());
  // A blank in the confirmation counts as empty, so two filled fields don't enable OK.
  fill("a", "b", " ");
  EXPECT_FALSE(change->cmdOK->isEnabled());
  type(change->txtConferma, "c");
  EXPECT_TRUE(change->cmdOK->isEnabled());
  // Each field's change handler, called by its name, judges all three fields.
  for (const char* handler :
       {"txtPasswordOldChange", "txtPasswordNewChange", "txtConfermaChange"}) {
    // OK is switched off by hand, so only the handler called next can have switched it on again.
    change->cmdOK->setEnabled(false);
    // The handler is found by its name at run time. If it is renamed the code still compiles, but
    // invokeMethod returns false.
    EXPECT_TRUE(QMetaObject::invokeMethod(change, handler)) << handler;
    EXPECT_TRUE(change->cmdOK->isEnabled()) << handler;
  }

  // The window must be active for the focus checks below. The three fields are filled and OK is
  // enabled during the round, so Enter had something to press and still just moved on.
  QApplication::setActiveWindow(change);
  change->txtPasswordOld->setFocus();
  QTest::keyClick(change->txtPasswordOld, Qt::Key_Return);
  EXPECT_TRUE(change->txtPasswordNew->hasFocus());
  QTest::keyClick(change->txtPasswordNew, Qt::Key_Return);
  EXPECT_TRUE(change->txtConferma->hasFocus());
  QTest::keyClick(change->txtConferma, Qt::Key_Return);
  EXPECT_TRUE(change->txtPasswordOld->hasFocus());
  EXPECT_TRUE(desktop.messages.isEmpty()) << "Enter never presses OK";
}

TEST_F(PasswordChangeTest, SuccessfulChangeStoresTheNewPasswordAndReturnsToLogin) {
  // The blanks sit on different sides of the new password and its confirmation, which agree once
  // trimmed. What gets stored is SEGRETO1.
  fill(" noleggio", "Segreto1 ", " Segreto1");
  change->cmdOK->click();
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text, "Modifica della password completata con successo.");
  // Comparing bytes works because Encrypt gives the same result for the same text.
  EXPECT_EQ(passwordFile(), passwordFileBytes(Crypt::Encrypt("SEGRETO1")));
  EXPECT_EQ(visibleWindows(), QStringList{"frmPassword"});
  EXPECT_TRUE(login->txtPassword->text().isEmpty());

  desktop.messages.clear();
  // The old password must now fail before the new one, typed in small letters, opens the menu.
  login_with("noleggio");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].text, kWrong);
  login_with("segreto1");
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(PasswordChangeTest, RefusalsLeaveTheStoredPasswordAlone) {
  const QByteArray before = passwordFile();
  struct Case {
    QString old, fresh, confirm, message;
    // What each field holds after the refusal. A wrong old password empties that field alone; a
    // fault in the new one empties it and its confirmation and keeps the old.
    QString oldAfter, freshAfter, confirmAfter;
  };
  const Case cases[] = {
      {"sbagliata", "nuova", "nuova", "Attenzione: vecchia password errata.", "", "nuova", "nuova"},
      // Confirmation compares letter case before upper-casing.
      {"noleggio", "Nuova", "nuova",
       "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
       "reinserire entrambi i valori.",
       "noleggio", "", ""},
      // The euro sign has a byte in the code page; the Greek letter has none.
      {"noleggio", QStringLiteral("pass\u03A9"), QStringLiteral("pass\u03A9"),
       "Attenzione: la password contiene caratteri non ammessi.", "noleggio", "", ""},
  };
  for (const Case& c : cases) {
    desktop.messages.clear();
    // The three fields are overwritten in each round, so what one case leaves behind doesn't reach
    // the next.
    change->txtPasswordOld->setText(c.old);
    change->txtPasswordNew->setText(c.fresh);
    change->txtConferma->setText(c.confirm);
    change->cmdOK->click();
    ASSERT_EQ(desktop.messages.size(), 1) << c.message.toStdString();
    EXPECT_EQ(desktop.messages[0].text, c.message);
    EXPECT_EQ(change->txtPasswordOld->text(), c.oldAfter);
    EXPECT_EQ(change->txtPasswordNew->text(), c.freshAfter);
    EXPECT_EQ(change->txtConferma->text(), c.confirmAfter);
    EXPECT_TRUE(change->isVisible());
    // Compared after each case, so a refusal that wrote to the file is pinned to its own row.
    EXPECT_EQ(passwordFile(), before);
  }
}

TEST_F(PasswordChangeTest, EuroSignIsAllowedAndLogsIn) {
  fill("noleggio", QStringLiteral("€uro"), QStringLiteral("€uro"));
  change->cmdOK->click();
  EXPECT_EQ(desktop.messages.last().text, "Modifica della password completata con successo.");
  // The password was entered as "€uro" and is now given as "€URO": upper-casing makes both the
  // same and leaves the euro sign as it is.
  login_with(QStringLiteral("€URO"));
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(PasswordChangeTest, CloseWritesNothingAndEmptiesTheLoginField) {
  const QByteArray before = passwordFile();
  // Put there while the login window is hidden, so that the empty field at the end is the work of
  // closing.
  login->txtPassword->setText("resto");
  // The entries would pass, so the unchanged file shows that closing discards even a valid change.
  fill("noleggio", "nuova", "nuova");
  change->cmdEsci->click();
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(passwordFile(), before);
  EXPECT_EQ(visibleWindows(), QStringList{"frmPassword"});
  EXPECT_TRUE(login->txtPassword->text().isEmpty());

  // Showing the change window again starts from empty fields.
  openChange();
  EXPECT_TRUE(change->txtPasswordOld->text().isEmpty());
  EXPECT_TRUE(change->txtPasswordNew->text().isEmpty());
  EXPECT_FALSE(change->cmdOK->isEnabled());
}

TEST_F(PasswordChangeTest, NothingStoredRefusesEveryOldPassword) {
  // The set-up has stored a password, so the file is removed to get the state with nothing stored.
  // "noleggio" would have been right a moment ago.
  QFile::remove(folder.file("unins000.dll"));
  fill("noleggio", "nuova", "nuova");
  change->cmdOK->click();
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].text, "Attenzione: vecchia password errata.");
  EXPECT_FALSE(QFile::exists(folder.file("unins000.dll")));
}

}  // namespace
