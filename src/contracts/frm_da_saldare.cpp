/*
 * A constant setup describes the list window, and the constructor hands it to FlaggedListWindow,
 * so whatever sets this list apart from others is held as data.
 */
#include "contracts/frm_da_saldare.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "contracts/contract_list_line.h"
#include "contracts/contract_record.h"

namespace {

// kContractEditor serves twice, as the editor whose year file supplies the rows and as the window
// that receives the chosen contract, so both must keep naming the same editor.
const ResultListSetup kSetup{
    .objectName = "frmDaSaldare",
    .caption = " Riepilogo contratti N.S.C. da saldare",
    .source = ArchiveSource::YearFileOf(kContractEditor, TContrattoRecord),
    .line = ContractLineColumns(),
    .printTitle = "Riepilogo contratti N.S.C. da saldare",
    // No caller tag: the chosen contract always goes to the editor.
    .copies = {{.tag = nullptr, .window = kContractEditor, .loadRecord = &LoadIntoArchiveEditor}},
    .flag = "DaSaldare",
    .fileOrder = true,
    .clientSize = {862, 560},
    .headerPicture = "lista_da_saldare",
    .tabOrder = {"txtTrova", "lstRecords", "btnStampa", "btnTrova", "btnChiudi"},
};

}  // namespace

TfrmDaSaldare::TfrmDaSaldare(QWidget* owner) : FlaggedListWindow(owner, kSetup) {
  ApplyFormatSettings();
}
