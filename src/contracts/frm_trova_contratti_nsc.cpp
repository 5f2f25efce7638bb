/*
 * Configures the shared finder window for contracts: which file to search, how a result line
 * looks, and where a chosen record goes. The search itself is inherited from FinderWindow, so a
 * change to the search belongs there and a change to the contents belongs in the setup.
 */
#include "contracts/frm_trova_contratti_nsc.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "contracts/contract_list_line.h"
#include "contracts/contract_record.h"

namespace {

// The single destination uses loadRecord instead of a list of values, so the editor receives the
// whole record rather than selected fields.
const ResultListSetup kSetup{
    .objectName = "frmTrovaContrattiNSC",
    .caption = " Trova contratti N.S.C. in archivio",
    .source = ArchiveSource::YearFileOf(kContractEditor, TContrattoRecord),
    .line = ContractLineColumns(),
    .printTitle = "Riepilogo contratti N.S.C.",
    .copies = {{.tag = "contrattinsc",
                .window = kContractEditor,
                .loadRecord = &LoadIntoArchiveEditor}},
    .criteria = ContractCriteria(),
    .clientSize = {862, 560},
    .headerPicture = "lista_trova_contratti",
    .countLine = true,
    .criteriaPictures =
        {
            {"icoContratto", "trova_contratto", 1, 1},
            {"icoCliente", "trova_cliente", 2, 3},
            {"icoVeicolo", "trova_veicolo", 4, 5},
        },
};

}  // namespace

TfrmTrovaContrattiNSC::TfrmTrovaContrattiNSC(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
