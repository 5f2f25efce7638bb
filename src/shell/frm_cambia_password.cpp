/*
 * Lets the user replace the stored login password, then returns to the login window. The three
 * fields feed EnableOk, which unlocks OK once none is blank. The OK handler then checks the old
 * password, the confirmation and the characters, and writes only if all three pass. Success and
 * the close button both end in close(), so FormClose is the one place that brings the login back.
 */
#include "shell/frm_cambia_password.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/cp1252.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/field_events.h"
#include "common/ui/message_box.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"
#include "shell/frm_password.h"
#include "shell/password_store.h"

namespace {
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
const QString kNotAllowed =
    QStringLiteral("Attenzione: la password contiene caratteri non ammessi.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
// Used both when the stored password cannot be read and when the new one cannot be written.
const QString kChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword()
    : ModuleWindow(QStringLiteral("frmCambiaPassword"), QStringLiteral(" Cambia password")) {
  RemoveTitleBarButtons(this);
  FixClientSize(this, 411, 418);
  CenterOnScreen(this);

  MakePicture(this, QStringLiteral("imgPassword"), QStringLiteral(":/pictures/cambia_password.png"),
              20, 14, 371, 120);
  txtPasswordOld =
      addField(QStringLiteral("PasswordOld"), QStringLiteral("Vecchia password:"), 146);
  txtPasswordNew = addField(QStringLiteral("PasswordNew"), QStringLiteral("Nuova password:"), 214);
  txtConferma =
      addField(QStringLiteral("Conferma"), QStringLiteral("Conferma nuova password:"), 282);
  // The highlight widgets are made inside addField under these names, so the lookups must follow
  // the three calls above.
  effPasswordOld = OwnComponent<QWidget>(this, QStringLiteral("effPasswordOld"));
  effPasswordNew = OwnComponent<QWidget>(this, QStringLiteral("effPasswordNew"));
  effConferma = OwnComponent<QWidget>(this, QStringLiteral("effConferma"));

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(60, 362, 140, 36);
  // The fields start empty and no change signal has fired yet, so the disabled state has to be set
  // by hand.
  cmdOK->setEnabled(false);
  cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
  cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
  cmdEsci->setGeometry(211, 362, 140, 36);

  lblMemory = new QLabel(this);
  lblMemory->setObjectName(QStringLiteral("lblMemory"));
  lblMemory->hide();

  // Enter goes round the three fields and never presses OK.
  const QList<QLineEdit*> ring{txtPasswordOld, txtPasswordNew, txtConferma};
  for (int i = 0; i < ring.size(); ++i) {
    // The remainder closes the ring: after index 2 comes (2 + 1) % 3 = 0, the old password again.
    QLineEdit* next = ring[(i + 1) % ring.size()];
    OnFieldEvents(ring[i], {.keyDown =
                                [next](QKeyEvent* key) {
                                  // False leaves the key to the field, so normal typing goes on;
                                  // true marks Enter as dealt with.
                                  if (!IsEnterKey(key)) return false;
                                  next->setFocus();
                                  return true;
                                },
                            .keyUp = [this](QKeyEvent*) { EnableOk(); }});
  }
  // Connected after cmdOK exists, because the handlers reach it through EnableOk.
  connect(txtPasswordOld, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordOldChange);
  connect(txtPasswordNew, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordNewChange);
  connect(txtConferma, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtConfermaChange);
  connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

// One name yields three components: "PasswordOld" gives titPasswordOld, txtPasswordOld and
// effPasswordOld. The title takes 22 pixels from y and the field starts at y + 24, so a field
// added at 146 ends at 202, clear of the next title at 214.
QLineEdit* TfrmCambiaPassword::addField(const QString& name, const QString& title, int y) {
  auto* label = new QLabel(title, this);
  label->setObjectName(QStringLiteral("tit") + name);
  label->setFont(DesignFont(QStringLiteral("Tahoma"), 13));
  label->setGeometry(60, y, 291, 22);

  auto* field = new QLineEdit(this);
  field->setObjectName(QStringLiteral("txt") + name);
  field->setEchoMode(QLineEdit::Password);
  field->setFont(DesignFont(QStringLiteral("Verdana"), 14, true));
  field->setGeometry(60, y + 24, 291, 32);
  AddFocusHighlight(field, QStringLiteral("eff") + name);
  return field;
}

// Runs at each showing, so nothing typed earlier remains. Clearing a filled field emits
// textChanged, which also disables OK again.
void TfrmCambiaPassword::FormShow() {
  txtPasswordOld->clear();
  txtPasswordNew->clear();
  txtConferma->clear();
  lblMemory->clear();
  txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::txtPasswordOldChange() { EnableOk(); }
void TfrmCambiaPassword::txtPasswordNewChange() { EnableOk(); }
void TfrmCambiaPassword::txtConfermaChange() { EnableOk(); }

// A field holding only blanks counts as empty, in line with the trimming done when OK is pressed.
void TfrmCambiaPassword::EnableOk() {
  cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() &&
                    !Trim(txtPasswordNew->text()).isEmpty() &&
                    !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick() {
  // Read again at each click, so the comparison uses what is stored now. No value means the read
  // failed, and nothing can be checked against it.
  const std::optional<QString> stored = ReadStoredPassword();
  if (!stored) {
    PlainMessageBox(this, kChangeError);
    return;
  }
  // The typed text goes through PasswordForm before the comparison, so both sides must be in that
  // same form.
  if (PasswordForm(txtPasswordOld->text()) != *stored) {
    PlainMessageBox(this, kOldWrong);
    // Only the old password is cleared; the two new entries stay and need not be retyped.
    txtPasswordOld->clear();
    txtPasswordOld->setFocus();
    return;
  }
  // The new password is stored without outer blanks: " abc " becomes "abc", and a confirmation of
  // "abc" matches it.
  const QString newPassword = Trim(txtPasswordNew->text());
  // A character without a byte in the code page could never be typed back at the login.
  const QString refusal = newPassword != Trim(txtConferma->text()) ? kNotConfirmed
                          : !IsCp1252(newPassword)                 ? kNotAllowed
                                                                   : QString();
  // The mismatch is tested first, so two different entries get that message even if they also hold
  // characters that are not allowed. Both fields are emptied because the user cannot see which one
  // was mistyped.
  if (!refusal.isEmpty()) {
    PlainMessageBox(this, refusal);
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordNew->setFocus();
    return;
  }
  // On failure the window stays open with its fields filled, so OK can be pressed again.
  if (!WriteStoredPassword(newPassword)) {
    PlainMessageBox(this, kChangeError);
    return;
  }
  PlainMessageBox(this, kDone);
  close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

// The login is emptied before it is shown, so the password must be typed there afresh, whether or
// not it was changed. Without a login window there is nothing to go back to.
void TfrmCambiaPassword::FormClose() {
  auto* login = ModuleWindowAs<TfrmPassword>(QStringLiteral("frmPassword"));
  if (!login) return;
  login->txtPassword->clear();
  login->lblMemory->clear();
  login->show();
  login->txtPassword->setFocus();
}
