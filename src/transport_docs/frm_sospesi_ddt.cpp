/*
 * Configures a flagged list over the year file of "frmDDT": the constant holds the whole setup,
 * and the constructor only passes it to the base and applies the format settings.
 */
#include "transport_docs/frm_sospesi_ddt.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "transport_docs/ddt_list_line.h"
#include "transport_docs/ddt_record.h"

namespace {

// The filter is split over two fields, flag and flagValue: together they ask for "Saldata" equal
// to "No".
const ResultListSetup kSetup{
    .objectName = "frmSospesiDDT",
    .caption = " Riepilogo carichi non consegnati",
    .source = ArchiveSource::YearFileOf("frmDDT", TDdtRecord),
    .line = DdtListLine(),
    .printTitle = "Riepilogo DDT relativi a carichi non consegnati",
    // The loads not yet delivered.
    .flagValue = "No",
    // No caller tag: the chosen document always goes to the editor.
    .copies = {{.tag = nullptr, .window = "frmDDT", .loadRecord = &LoadIntoArchiveEditor}},
    .flag = "Saldata",
    .fileOrder = true,
    .clientSize = {862, 560},
    .headerPicture = "lista_sospesi_ddt",
};

}  // namespace

TfrmSospesiDDT::TfrmSospesiDDT(QWidget* owner) : FlaggedListWindow(owner, kSetup) {
  ApplyFormatSettings();
}
