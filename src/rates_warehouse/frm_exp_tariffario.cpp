/*
 * Defines the whole rate export as one constant table: the window's texts, the archive it reads,
 * the names of the file and sheet, and one entry per column with its header, its widths in grid
 * and file, and the record field it takes its value from. The constructor hands that table to the
 * base window, which gets nothing else to work from, so a column is added, moved or renamed in the
 * table alone. Only the help command has code of its own here.
 */
#include "rates_warehouse/frm_exp_tariffario.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "rates_warehouse/rate_record.h"

namespace {

// The first 25 fields in record order; the attachments are not exported.
const ExportWindowSetup kSetup{
    .objectName = "frmExpTariffario",
    .caption = " Esporta archivio tariffario in Microsoft Excel",
    .source = ArchiveSource::ProgramFile(kRateArchive, TTariffaRecord),
    .fileName = "Tariffario.xls",
    .sheetName = "Tariffario Noleggi",
    .columns =
        {
            // header, grid width, file width, value, editable
            {"Tariffa", 200, 250, {Named("Tariffa")}},
            {"Descrizione", 250, 300, {Named("Descrizione")}},
            {"Codice", 200, 200, {Named("Codice")}},
            {"Importo unitario", 200, 200, {Named("Importo")}},
            {"Criterio conteggio", 250, 300, {Named("Conteggio")}},
            {"Criterio calcolo eccedenza", 250, 300, {Named("Eccedenza")}, true},
            {"Tipo veicolo", 200, 250, {Named("Veicolo")}},
            {"Classe", 200, 250, {Named("Classe")}},
            {"Alimentazione", 200, 250, {Named("Alimentazione")}},
            {"Posti", 80, 150, {Named("Posti")}},
            {"Modalità di ritiro", 250, 300, {Named("Ritiro")}},
            {"Modalità di riconsegna", 250, 300, {Named("Riconsegna")}},
            {"Listino di appartenenza", 200, 250, {Named("Listino")}},
            {"Prezzo in listino", 150, 200, {Named("PrezzoList")}, true},
            {"Descrizione in listino", 250, 300, {Named("DescList")}},
            {"Modalità di pagamento", 250, 250, {Named("Pagamento")}, true},
            {"Banca d'appoggio", 200, 250, {Named("Banca")}, true},
            {"Cauzione", 200, 250, {Named("Cauzione")}, true},
            {"IBAN", 200, 250, {Named("Iban")}, true},
            {"Intestatario C/C", 200, 250, {Named("Intestatario")}},
            {"Note", 300, 300, {Named("Note")}, true},
            {"Patente", 120, 200, {Named("Patente")}, true},
            {"Documenti richiesti", 300, 300, {Named("Documenti")}, true},
            {"Assicurazioni", 300, 300, {Named("Assicurazioni")}},
            {"Altri requisiti", 300, 300, {Named("Requisiti")}},
        },
    .open = &TMisc::Open,
    .clientSize = {862, 560},
};

}  // namespace

// The setup is constant data of this source file, so a window opened a second time starts from the
// same columns and texts.
TfrmExpTariffario::TfrmExpTariffario(QWidget* owner) : ExportWindow(owner, kSetup) {}

// Overrides the base window's slot, so that Guida opens the topic on the rate export.
void TfrmExpTariffario::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpTariffario); }
