/*
 * Configures the contract picker of the fine editor as data for FinderWindow. The user first gives
 * a year, which selects the contract archive to search; the criteria then narrow the list, and the
 * chosen contract's values are copied into the editor's components by name.
 */
#include "fines/frm_imp_contratti_nsc.h"

#include "common/ui/format_settings.h"
#include "contracts/contract_list_line.h"
#include "contracts/contract_record.h"
#include "fines/fine_record.h"

namespace {

// Defined ahead of kSetup and with a name of its own because kSetup keeps its address.
const FinderYearStep kYear{
    .extension = kContractExtension,
    .title = "Importa dati da archivio annuale contratti N.S.C.",
    .notices =
        {
            "Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
            "contratto di autonoleggio senza conducente.",
            "Indicare l'anno solare e premere Apri.",
            "N.B. Ciascun documento può importare i dati da un solo contratto.",
        },
};

// Each copy row pairs an editor component with the contract field that fills it. The contract's
// "Data" goes to txtDataContratto, because txtData in the editor is the date of the letter. Single
// values are copied instead of a whole record, so the report and offence fields of the fine are
// not among the targets. The tag has to equal the one the fine editor passes when it opens this
// window.
const ResultListSetup kSetup{
    .objectName = "frmImpContrattiNSC",
    .caption = " Importa dati da archivio annuale contratti N.S.C.",
    .source = ArchiveSource::OwnYearFile(TContrattoRecord),
    .line = ContractLineColumns(),
    .printTitle = "Riepilogo Contratti N.S.C.",
    // The contract holds make and model in one text: the fine's model stays as it is.
    .copies = {{.tag = "multe",
                .window = kFineEditor,
                .values =
                    {
                        {"txtNumContratto", {Named("NumContratto")}},
                        {"txtDataContratto", {Named("Data")}},
                        {"txtDataInizio", {Named("DataInizio")}},
                        {"txtOraInizio", {Named("OraInizio")}},
                        {"txtDataFine", {Named("DataFine")}},
                        {"txtOraFine", {Named("OraFine")}},
                        {"txtVeicolo", {Named("Veicolo")}},
                        {"txtMarca", {Named("Marca")}},
                        {"txtTarga", {Named("Targa")}},
                        {"txtCliente", {Named("Cliente")}},
                        {"txtCodFisc", {Named("CodFisc")}},
                        {"txtRecapito", {Named("Recapito")}},
                        {"txtIndirizzoRes", {Named("IndirizzoRes")}},
                        {"txtComuneRes", {Named("ComuneRes")}},
                        {"txtProvRes", {Named("ProvRes")}},
                        {"txtCapRes", {Named("CapRes")}},
                        {"txtDataNasc", {Named("DataNasc")}},
                        {"txtComuneNasc", {Named("ComuneNasc")}},
                        {"txtProvNasc", {Named("ProvNasc")}},
                    }}},
    .criteria = ContractCriteria(),
    .yearStep = &kYear,
    .clientSize = {862, 560},
    .headerPicture = "lista_imp_contratti",
    .countLine = true,
    .hintColour = Qt::red,
};

}  // namespace

TfrmImpContrattiNSC::TfrmImpContrattiNSC(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
