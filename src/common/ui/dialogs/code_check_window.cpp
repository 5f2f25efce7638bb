/*
 * Builds the window the code checks share and runs a check when its button is pressed. The
 * constructor lays out picture, instruction, field and buttons from the setup; the click asks the
 * derived class first whether the text can be checked, then for its verdict. The derived class
 * supplies the texts, the rules and those two answers.
 */
#include "common/ui/dialogs/code_check_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"

// The derived part does not exist yet while this runs, so Checkable and ValidVerdict must not be
// called here. The field has to be made here, because derived constructors read field() right
// after to set their own pointer.
CodeCheckWindow::CodeCheckWindow(QWidget* owner, const CodeCheckSetup& setup)
    : OnDemandWindow(owner, QString::fromUtf8(setup.objectName), QString::fromUtf8(setup.caption)),
      correction_(QString::fromUtf8(setup.correction)),
      wrong_(QString::fromUtf8(setup.wrong)) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(this);
  // Wide enough for the longest code, 30 card characters in Courier New 20.
  FixClientSize(this, 620, 200);
  CenterOnScreen(this);

  MakePicture(this, QStringLiteral("imgControllo"), PicturePath(QStringLiteral("controllo_codice")),
              16, 16, 64, 64);
  QLabel* instruction = MakeDialogText(this, QStringLiteral("lblIstruzioni"),
                                       QString::fromUtf8(setup.instruction), 96, 12, 508, 44);
  instruction->setFont(DesignFont(QStringLiteral("Verdana"), 13));
  field_ = MakeDialogField(this, QString::fromUtf8(setup.field), QStringLiteral("Courier New"), 20,
                           true, 96, 64, 508, 44);
  btnControlla = MakeDialogButton(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"),
                                  368, 148, 112, 34);
  btnChiudi = MakeDialogButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), 492,
                               148, 112, 34);

  const FieldRule rules[] = {{.field = setup.field,
                              .maxLength = setup.limit,
                              .key = setup.key,
                              .typing = setup.typing,
                              .next = "btnControlla"}};
  ApplyFieldRules(this, {.rules = rules});

  connect(btnControlla, &QPushButton::clicked, this, &CodeCheckWindow::btnControllaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &CodeCheckWindow::btnChiudiClick);
}

void CodeCheckWindow::btnChiudiClick() { close(); }

void CodeCheckWindow::FormShow() { field_->setFocus(); }

void CodeCheckWindow::btnControllaClick() {
  const QString text = field_->text();
  // The rejected text stays in the field to be corrected: a tax code of 15 characters stops here,
  // one of 16 goes on to the verdict.
  if (!Checkable(text)) {
    WarningBox(this, correction_);
    field_->setFocus();
    return;
  }
  // An empty verdict means a wrong code, so a derived class must return some text for a valid one.
  const QString valid = ValidVerdict(text);
  if (valid.isEmpty())
    WarningBox(this, wrong_);
  else
    InfoBox(this, valid);
  close();
}
