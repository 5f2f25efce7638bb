/*
 * Describes the export of the warehouse archive to a spreadsheet and leaves the work to the shared
 * export window. Each column joins a heading, a width for the grid and one for the file, and the
 * record field its value comes from. The names in Named are those of kArticleFields, so a field
 * renamed there must be renamed here as well. A column may carry a separate heading for the file:
 * the purchase document reads "Estremi documento di acquisto" in the grid and "Estremi documento
 * acquisto" in the file.
 */
#include "rates_warehouse/frm_exp_magazzino.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "rates_warehouse/article_record.h"

namespace {

// The grid's order is not the record's: the description before the accessories, the stock
// before cost and value. The minimum stock and the attachments are not exported.
const ExportWindowSetup kSetup{
    .objectName = "frmExpMagazzino",
    .caption = " Esporta archivio prodotti e servizi in Microsoft Excel",
    .source = ArchiveSource::ProgramFile(kArticleArchive, TArticoloRecord),
    .fileName = "Magazzino.xls",
    .sheetName = "Magazzino",
    .columns =
        {
            // header, grid width, file width, value, editable, file header
            {"Codice articolo", 150, 250, {Named("Codice")}},
            {"Tipologia", 150, 250, {Named("Tipologia")}},
            {"Marca", 150, 250, {Named("Marca")}},
            {"Modello", 150, 250, {Named("Modello")}},
            {"Descrizione", 350, 400, {Named("Descrizione")}},
            {"Accessori", 350, 400, {Named("Accessori")}, true},
            {"Fornitore", 200, 250, {Named("Fornitore")}},
            {"Recapito preferenziale", 250, 250, {Named("Recapiti")}},
            {"Data acquisto", 100, 200, {Named("Data")}},
            {"Estremi documento di acquisto",
             350,
             350,
             {Named("Documento")},
             false,
             "Estremi documento acquisto"},
            {"Modalità ordine merce", 250, 350, {Named("Ordine")}},
            {"Giacenza", 100, 200, {Named("Giacenza")}},
            {"Costo", 100, 200, {Named("Costo")}},
            {"Valore", 100, 200, {Named("Valore")}},
            {"Prezzo senza IVA", 100, 200, {Named("Prezzo")}},
            {"Perc. IVA", 100, 150, {Named("PercIva")}},
            {"Prezzo con IVA", 100, 200, {Named("Prezzo_con_Iva")}},
            {"Collocazione in magazzino", 300, 350, {Named("Collocazione")}},
            {"Altezza", 200, 200, {Named("Altezza")}, true},
            {"Larghezza", 200, 200, {Named("Larghezza")}, true},
            {"Lunghezza", 200, 200, {Named("Lunghezza")}, true},
            {"Scadenza", 200, 200, {Named("Scadenza")}, true},
            {"Note", 350, 400, {Named("Note")}},
        },
    .open = &TMisc::Open,
    .clientSize = {862, 560},
    .ground = kLightGreyGround,
    .hand = true,
    .stripGround = kSlateBlue,
};

}  // namespace

// kSetup has static storage, so it exists as long as the window does, however often it is opened.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget* owner) : ExportWindow(owner, kSetup) {}

// Help is the one command handled here, since its topic belongs to this window.
void TfrmExpMagazzino::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpMagazzino); }
