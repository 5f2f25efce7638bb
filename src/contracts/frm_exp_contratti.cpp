/*
 * A constant table maps contract record fields to spreadsheet columns, and the constructor gives
 * it to ExportWindow together with the file name, the sheet name and the opener TMisc::Open. The
 * only behaviour added here is the help topic.
 */
#include "contracts/frm_exp_contratti.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "contracts/contract_record.h"

namespace {

// Each column's value is a list of parts joined in order: with DataInizio "01/03/2024" and
// OraInizio "09:00", the rental start reads "Data: 01/03/2024 Ora: 09:00". The names must match
// fields of TContrattoRecord. Five columns, such as Targa with 120 and 150, are wider in the file
// than in the grid. Only the last six are marked editable. The initialisers are positional, so
// "Importo totale" has to spell out false before it can give its extra text "Imp. totale".
const ExportWindowSetup kSetup{
    .objectName = "frmExpContratti",
    .caption = " Esporta archivio contratti N.S.C. in Microsoft Excel",
    .source = ArchiveSource::YearFileOf(kContractEditor, TContrattoRecord),
    .fileName = "Contratti_NSC.xls",
    .sheetName = "Riepilogo Contratti NSC",
    .columns =
        {
            // header, grid width, file width, value, editable
            {"Contratto n.", 160, 160, {Named("NumContratto")}},
            {"Data stipula", 120, 120, {Named("Data")}},
            {"Cognome e nome cliente", 250, 250, {Named("Cliente")}},
            {"Via e numero civico", 250, 250, {Named("IndirizzoRes")}},
            {"Comune di residenza", 250, 250, {Named("ComuneRes"), Fixed(" "), Named("ProvRes")}},
            {"Codice fiscale", 150, 150, {Named("CodFisc")}},
            {"Telefono", 150, 200, {Named("Recapito")}},
            {"Conducente supplementare", 250, 250, {Named("Conducente")}},
            {"Tipologia tariffa", 200, 250, {Named("Tariffa")}},
            {"Criterio conteggio", 300, 300, {Named("Conteggio")}},
            {"Calcolo eccedenza", 300, 300, {Named("Eccedenza")}},
            {"Importo totale", 150, 180, {Named("Totale")}, false, "Imp. totale"},
            {"Marca e modello veicolo", 250, 250, {Named("Marca")}},
            {"Targa", 120, 150, {Named("Targa")}},
            {"Inizio noleggio",
             280,
             280,
             {Fixed("Data: "), Named("DataInizio"), Fixed(" Ora: "), Named("OraInizio")}},
            {"Sede ritiro", 250, 250, {Named("SedeRit")}},
            {"Fine noleggio",
             280,
             280,
             {Fixed("Data: "), Named("DataFine"), Fixed(" Ora: "), Named("OraFine")}},
            {"Sede riconsegna", 250, 250, {Named("SedeRic")}},
            {"Tot. giorni", 120, 150, {Named("TotGiorni")}},
            {"Livello carburante", 150, 150, {Named("Livello")}, true},
            {"Km partenza", 150, 150, {Named("KmParte")}, true},
            {"Km rientro", 150, 150, {Named("KmRientro")}, true},
            {"Imp. cauzione", 150, 150, {Named("Cauzione")}, true},
            {"Difetti veicolo al rientro", 300, 300, {Named("Difetti")}, true},
            {"Note", 300, 300, {Named("Note")}, true},
        },
    .open = &TMisc::Open,
    .clientSize = {862, 560},
    .ground = kLightGreyGround,
    .stripGround = kSlateBlue,
};

}  // namespace

TfrmExpContratti::TfrmExpContratti(QWidget* owner) : ExportWindow(owner, kSetup) {}

// Overrides the base window's slot so that help opens on this export's own topic.
void TfrmExpContratti::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpContratti); }
