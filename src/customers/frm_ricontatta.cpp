#include "customers/frm_ricontatta.h"

#include <QLineEdit>

#include "common/record.h"
#include "customers/customer_list_line.h"
#include "customers/customer_record.h"
#include "customers/frm_trova_clienti.h"
#include "shell/startup.h"

namespace {

const ResultListSetup kSetup{
    .objectName = "frmRicontatta",
    .caption = " Riepilogo clienti da ricontattare",
    .archive = kCustomerArchive,
    .layout = &kCustomerLayout,
    .line = CustomerLineColumns("Questioni"),
    .printTitle = "Riepilogo clienti da ricontattare",
    // No caller tag: the chosen customer always goes to the editor.
    .copies = {{.tag = nullptr, .window = "frmClienti", .loadRecord = &LoadIntoCustomerEditor}},
};

}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* owner) : ResultListWindow(owner, kSetup) {
  ApplyFormatSettings();
}

void TfrmRicontatta::FormShow() {
  ResultListWindow::FormShow();
  // A failure is passed over: the list shows what was read until then.
  listArchive(FieldIs(kCustomerLayout, "Ricontatta", YesNoText(true)));
  txtTrova()->setFocus(Qt::OtherFocusReason);
}
