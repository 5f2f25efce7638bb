/*
 * Checks the typed password against the stored one and opens the main window when they agree. The
 * text field drives the OK button through txtPasswordChange, and both the button and the Enter key
 * end in cmdOKClick, which reads the store afresh on each attempt. Moving on to another window
 * hides this one instead of closing it, because closing runs FormClose and ends the program.
 */
#include "shell/frm_password.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/field_events.h"
#include "common/ui/message_box.h"
#include "common/ui/widgets.h"
#include "shell/password_store.h"

namespace {
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
}  // namespace

TfrmPassword::TfrmPassword()
    : ModuleWindow(QStringLiteral("frmPassword"), QStringLiteral(" Movira 4.0 - Noleggio")) {
  RemoveTitleBarButtons(this);
  FixClientSize(this, 388, 405);
  // Centred only after the size is fixed, since the position depends on the width and height.
  CenterOnScreen(this);

  MakePicture(this, QStringLiteral("imgPassword"), QStringLiteral(":/pictures/login_immagine.png"),
              20, 16, 348, 170);
  auto* istruzioni = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
  istruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
  istruzioni->setFont(DesignFont(QStringLiteral("Tahoma"), 14));
  istruzioni->setAlignment(Qt::AlignCenter);
  istruzioni->setGeometry(20, 198, 348, 24);

  txtPassword = new QLineEdit(this);
  txtPassword->setObjectName(QStringLiteral("txtPassword"));
  txtPassword->setEchoMode(QLineEdit::Password);
  txtPassword->setFont(DesignFont(QStringLiteral("Verdana"), 14, true));
  txtPassword->setGeometry(54, 240, 280, 32);
  effPassword = AddFocusHighlight(txtPassword, QStringLiteral("effPassword"));

  // OK and Esci together span the field above: 54 + 134 = 188, a gap of 12, then 200 + 134 = 334,
  // which is also 54 + 280.
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(54, 296, 134, 36);
  // The field starts empty and textChanged fires only on a change, so the disabled state has to be
  // set by hand.
  cmdOK->setEnabled(false);
  cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
  cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
  cmdEsci->setGeometry(200, 296, 134, 36);
  btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), this);
  btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
  btnCambiaPassword->setGeometry(54, 348, 280, 36);

  lblMemory = new QLabel(this);
  lblMemory->setObjectName(QStringLiteral("lblMemory"));
  lblMemory->hide();

  connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
  OnFieldEvents(txtPassword, {.keyDown =
                                  [this](QKeyEvent* key) {
                                    // Enter repeats the blank test because it does not pass
                                    // through the OK button, whose disabled state would otherwise
                                    // stop a blank password. It is reported as handled even when
                                    // nothing is submitted.
                                    if (!IsEnterKey(key)) return false;
                                    if (!Trim(txtPassword->text()).isEmpty()) cmdOKClick();
                                    return true;
                                  },
                              .keyUp = [this](QKeyEvent*) { txtPasswordChange(); }});
  connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
  connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

// Ends the program explicitly: PrepareApplication turns off Qt's quit on last window closed.
void TfrmPassword::FormClose() { TerminateApplication(); }

void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::cmdOKClick() {
  const std::optional<QString> stored = ReadStoredPassword();
  // An unreadable store is kept apart from a wrong password; the typed text stays in the field.
  if (!stored) {
    PlainMessageBox(this, kReadError);
    return;
  }
  // Both sides are in the stored form, so case a-z and outer blanks do not count: " abc1 " becomes
  // "ABC1" before the comparison.
  if (PasswordForm(txtPassword->text()) != *stored) {
    PlainMessageBox(this, kWrongPassword);
    // Clearing also fires textChanged, which disables OK again.
    txtPassword->clear();
    txtPassword->setFocus();
    return;
  }
  ShowModuleWindow(QStringLiteral("frmAvvio"));
  hide();
}

void TfrmPassword::btnCambiaPasswordClick() {
  ShowModuleWindow(QStringLiteral("frmCambiaPassword"));
  hide();
}

void TfrmPassword::cmdEsciClick() { close(); }
