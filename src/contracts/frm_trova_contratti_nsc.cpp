#include "contracts/frm_trova_contratti_nsc.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "contracts/contract_list_line.h"
#include "contracts/contract_record.h"

namespace {

const ResultListSetup kSetup{
    .objectName = "frmTrovaContrattiNSC",
    .caption = " Trova contratti N.S.C. in archivio",
    .source = ArchiveSource::YearFileOf(kContractEditor, TContrattoRecord),
    .line = ContractLineColumns(),
    .printTitle = "Riepilogo contratti N.S.C.",
    .copies = {{.tag = "contrattinsc",
                .window = kContractEditor,
                .loadRecord = &LoadIntoArchiveEditor}},
    // The highlight frames keep the numbers they were drawn with, not the order of the ring.
    .criteria =
        {
            {"txtNumContratto", "Contratto n.", "NumContratto", "effCampo01"},
            {"txtData", "Data stipula:", "Data", "effCampo02"},
            {"txtCliente", "Cognome e nome cliente:", "Cliente", "effCampo09"},
            {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCampo10"},
            {"txtConducente", "Conducente supplementare:", "Conducente", "effCampo05"},
            {"txtTariffa", "Tipologia tariffa:", "Tariffa", "effCampo06"},
            {"txtMarca", "Marca e modello veicolo:", "Marca", "effCampo07"},
            {"txtTarga", "Targa:", "Targa", "effCampo08"},
            {"txtDifetti", "Difetti veicolo al rientro:", "Difetti", "effCampo03"},
            {"txtNote", "Note:", "Note", "effCampo04"},
        },
};

}  // namespace

TfrmTrovaContrattiNSC::TfrmTrovaContrattiNSC(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
