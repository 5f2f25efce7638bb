/*
 * Opens the shared dialogs on behalf of other windows and builds the panel controls that go with
 * them. An opener that has something to prefill hands ShowOnDemand a callback, which sets the new
 * window's fields from the caller's text or tag. Attachments travel through hidden labels:
 * AddAttachmentCommand creates them, AttachmentLabelsOf finds them again by the same names, and
 * OpenAttachments copies them into the dialog's slots.
 */
#include "common/ui/dialogs/shared_dialogs.h"

#include <QLabel>
#include <QLineEdit>

#include "common/text.h"
#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/frm_calendario.h"
#include "common/ui/dialogs/frm_carta.h"
#include "common/ui/dialogs/frm_cod_fisc.h"
#include "common/ui/dialogs/frm_iban.h"
#include "common/ui/dialogs/frm_logo.h"
#include "common/ui/dialogs/frm_numerazione.h"
#include "common/ui/dialogs/frm_partita_iva.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

namespace {

// The labels start empty: a card holds no attachment until one is chosen or loaded.
void AddAttachmentLabels(QWidget* parent) {
  // Slots count from 0 but names from 01, so slot 0 is lblFile01 and slot 2 is lblFile03.
  // AttachmentLabelsOf builds the names in the same way and must change together with this loop.
  for (int i = 0; i < 3; ++i) {
    MakeHiddenLabel(parent, QStringLiteral("lblFile") + TwoDigits(i + 1), QString());
    MakeHiddenLabel(parent, QStringLiteral("lblDesc") + TwoDigits(i + 1), QString());
  }
}
}  // namespace

void OpenTaxCodeCheck(QWidget* owner, const QString& fieldText) {
  const QString text = Trim(fieldText);
  // An Italian company's tax code is normally all digits, like a VAT number, so it needs the VAT
  // check and not the one for personal codes.
  if (!text.isEmpty() && IsAllDigits(text))
    OpenVatCheck(owner, text);
  else
    ShowOnDemand<TfrmCodFisc>(owner, [&](TfrmCodFisc& w) { w.txtCodFisc->setText(text); });
}

void OpenVatCheck(QWidget* owner, const QString& fieldText) {
  // The callback captures fieldText by reference, which holds because the window is filled and run
  // before this call returns.
  ShowOnDemand<TfrmPartitaIva>(
      owner, [&](TfrmPartitaIva& w) { w.txtPartitaIva->setText(Trim(fieldText)); });
}

void OpenCardCheck(QWidget* owner, const QString& fieldText) {
  ShowOnDemand<TfrmCarta>(owner, [&](TfrmCarta& w) { w.txtNumero->setText(Trim(fieldText)); });
}

void OpenIbanCheck(QWidget* owner, const QString& fieldText) {
  ShowOnDemand<TfrmIban>(owner, [&](TfrmIban& w) { w.txtIban->setText(Trim(fieldText)); });
}

ImageButton* AddAttachmentCommand(QWidget* panel, int x, int y) {
  AddAttachmentLabels(panel);
  auto* command = new ImageButton(panel, QStringLiteral("cmdFile"),
                                  PicturePath(QStringLiteral("cmd_allega")), 48, 48);
  command->move(x, y);
  return command;
}

// slot runs from 0 to 2; the caller tests the pointers before using them.
AttachmentLabels AttachmentLabelsOf(QWidget* editor, int slot) {
  return {OwnComponent<QLabel>(editor, QStringLiteral("lblFile") + TwoDigits(slot + 1)),
          OwnComponent<QLabel>(editor, QStringLiteral("lblDesc") + TwoDigits(slot + 1))};
}

void OpenAttachments(QWidget* editor, const QString& tag) {
  ShowOnDemand<TfrmAllegaCartella>(editor, [&](TfrmAllegaCartella& w) {
    w.lblMemory()->setText(tag);
    for (int i = 0; i < 3; ++i) {
      const AttachmentLabels labels = AttachmentLabelsOf(editor, i);
      const TfrmAllegaCartella::Slot& slot = w.attachmentSlots()[i];
      // A label the editor does not have leaves the dialog's own text in that slot.
      if (labels.file) slot.file->setText(Trim(labels.file->text()));
      if (labels.desc) slot.desc->setText(Trim(labels.desc->text()));
    }
  });
}

void OpenNumbering(QWidget* owner, const QString& tag, const QString& caption) {
  // The tag has to be set in the callback, before the window is shown, because the dialog's
  // FormShow reads it to find the saved start.
  ShowOnDemand<TfrmNumerazione>(owner, [&](TfrmNumerazione& w) {
    w.lblMemory()->setText(tag);
    w.setWindowTitle(caption);
  });
}

// Needs no callback: the window loads the saved logo itself when it is shown.
void OpenLogo(QWidget* owner) { ShowOnDemand<TfrmLogo>(owner); }

void OpenDatePicker(QWidget* owner, const QString& tag) {
  ShowWithCallerTag<TfrmCalendario>(owner, tag);
}

// The check stands 6 pixels after the field and is centred on its height: (26 - 20) / 2 = 3. A
// field at x = 8 that is 104 wide puts its check at 118.
CheckedField AddCheckedField(QWidget* panel, const QString& fieldName, const QString& checkName,
                             int x, int y, int width) {
  CheckedField checked;
  checked.field = new QLineEdit(panel);
  checked.field->setObjectName(fieldName);
  checked.field->setGeometry(x, y, width, 26);
  checked.check =
      new ImageButton(panel, checkName, PicturePath(QStringLiteral("cmd_verifica")), 20, 20);
  checked.check->move(x + width + 6, y + 3);
  return checked;
}
