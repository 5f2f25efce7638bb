/*
 * Lists the customers whose call-back flag is set, using the shared flagged-list window and the
 * same line layout as the customer finder.
 */
#include "customers/frm_ricontatta.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "customers/customer_list_line.h"
#include "customers/customer_record.h"

namespace {

// The flag names the record field behind the editor's check box. Questioni fills the open-ended
// last column, after the 99 fixed characters.
const ResultListSetup kSetup{
    .objectName = "frmRicontatta",
    .caption = " Riepilogo clienti da ricontattare",
    .source = ArchiveSource::ProgramFile(kCustomerArchive, kCustomerLayout),
    .line = CustomerLineColumns("Questioni"),
    .printTitle = "Riepilogo clienti da ricontattare",
    // No caller tag: the chosen customer always goes to the editor.
    .copies = {{.tag = nullptr, .window = "frmClienti", .loadRecord = &LoadIntoArchiveEditor}},
    .flag = "Ricontatta",
    .headerPicture = "lista_ricontatta",
};

}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* owner) : FlaggedListWindow(owner, kSetup) {
  ApplyFormatSettings();
}
