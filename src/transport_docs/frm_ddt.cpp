#include "transport_docs/frm_ddt.h"

#include <QLineEdit>

#include "common/ui/field_rules.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"

TfrmDDT::TfrmDDT()
    : DocumentEditorFrame({
          .objectName = QStringLiteral("frmDDT"),
          .caption = QStringLiteral(" Movira 4.0 - Archivio Documenti di Trasporto"),
          .numberingTag = QStringLiteral("ddt"),
          .numberingCaption =
              QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"),
          .customerTag = QStringLiteral("ddt"),
      }) {
  // The document's date comes from the date picker.
  QLineEdit* txtData = MakeDialogField(panContainer(), QStringLiteral("txtData"),
                                       QStringLiteral("Verdana"), 12, true, 700, 130, 160, 26);
  txtData->setAlignment(Qt::AlignCenter);
  static const FieldRule kFields[] = {{.field = "txtData", .key = KeyRule::CalendarDate}};
  ApplyFieldRules(this, {.rules = kFields, .pickDate = [](QWidget* field) {
                           OpenDatePicker(field->window(), QStringLiteral("dataddt"));
                         }});
  BindHelp(&TfrmDDT::cmdGuidaClick);
}

void TfrmDDT::cmdGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }
