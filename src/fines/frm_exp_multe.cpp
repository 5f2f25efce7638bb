/*
 * Describes the export of the fine archive as constant data and leaves the work to ExportWindow.
 * The setup names the archive with its record layout, the file and sheet to write, and the columns
 * with the record fields that fill them. The class itself adds only its help topic.
 */
#include "fines/frm_exp_multe.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "fines/fine_record.h"

namespace {

// A column's value is a list of parts in order, so a rental starting 01/02/2024 at 09:30 reads
// "Data: 01/02/2024 - Ora: 09:30". Each Named() text must match a field name in kFineFields. The
// firm, the customer's address and the attachments have no column here and do not reach the sheet.
// Rows without a final true keep the default for the editable flag.
const ExportWindowSetup kSetup{
    .objectName = "frmExpMulte",
    .caption = " Esporta archivio ricorsi multe in Microsoft Excel",
    .source = ArchiveSource::ProgramFile(kFineArchive, TMultaRecord),
    .fileName = "Multe.xls",
    .sheetName = "Ricorsi Multe",
    .columns =
        {
            // header, grid width, file width, value, editable
            {"Verbale n.", 150, 200, {Named("NumVerb")}},
            {"Data verbale", 120, 200, {Named("DataVerb")}},
            {"Ente emittente", 250, 250, {Named("EnteVerb")}},
            {"Città", 200, 250, {Named("CittaVerb")}},
            {"Agente accertatore", 250, 250, {Named("Agente")}},
            {"Data notifica", 200, 200, {Named("DataNot")}},
            {"Importo sanzione", 200, 200, {Named("Importo")}, true},
            {"Proprietario veicolo", 250, 250, {Named("Proprietario")}},
            {"Cliente responsabile", 250, 250, {Named("Cliente")}},
            {"Codice fiscale", 150, 200, {Named("CodFisc")}},
            {"Telefono", 200, 200, {Named("Recapito")}},
            {"Contratto n.", 200, 200, {Named("NumContratto")}},
            {"Data contratto", 200, 200, {Named("DataContratto")}},
            {"Inizio noleggio",
             250,
             250,
             {Fixed("Data: "), Named("DataInizio"), Fixed(" - Ora: "), Named("OraInizio")},
             true},
            {"Fine noleggio",
             250,
             250,
             {Fixed("Data: "), Named("DataFine"), Fixed(" - Ora: "), Named("OraFine")}},
            {"Tipo veicolo", 250, 250, {Named("Veicolo")}, true},
            {"Marca", 250, 250, {Named("Marca")}, true},
            {"Modello", 250, 250, {Named("Modello")}, true},
            {"Targa", 180, 200, {Named("Targa")}, true},
            {"Infrazione", 250, 250, {Named("Infrazione")}},
            {"Articolo violato", 200, 200, {Named("Articolo")}, true},
            {"Data infrazione", 200, 200, {Named("DataInf")}},
            {"Ora infrazione", 200, 200, {Named("OraInf")}},
            {"Esito ricorso", 250, 250, {Named("Esito")}, true},
            {"Data ricorso", 200, 200, {Named("Data")}, true},
        },
    .open = &TMisc::Open,
};

}  // namespace

// The setup is a constant of this file that lives as long as the program, so it stays valid
// whether the base copies it or refers to it.
TfrmExpMulte::TfrmExpMulte(QWidget* owner) : ExportWindow(owner, kSetup) {}

void TfrmExpMulte::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpMulte); }
