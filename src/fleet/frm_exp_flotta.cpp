/*
 * Sets up the fleet archive's spreadsheet export. The window has no logic of its own apart from
 * the help topic: kSetup names the archive, its record layout, the sheet and the columns, and
 * ExportWindow works from that. No filter or sort column is set here, unlike the exports that list
 * part of an archive.
 */
#include "fleet/frm_exp_flotta.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "fleet/vehicle_record.h"

namespace {

// Named takes a field of the record and Fixed a constant text, and a cell is its pieces joined in
// order. With no purchase date and a price of 9000, the Acquisto cell reads "Data:   Prezzo:
// 9000". Names must match kVehicleFields. A trailing true makes a column editable, here the tax
// code and the phone. Peso, Litro, Assi, Disponibile and the attachment fields have no column.
const ExportWindowSetup kSetup{
    .objectName = "frmExpFlotta",
    .caption = " Esporta archivio parco automezzi in Microsoft Excel",
    .source = ArchiveSource::ProgramFile(kVehicleArchive, TAutomezzoRecord),
    .fileName = "Flotta_Automezzi.xls",
    .sheetName = "Flotta Automezzi",
    .columns =
        {
            // header, grid width, file width, value, editable
            {"Tipo veicolo", 250, 250, {Named("Veicolo")}},
            {"Marca e modello", 250, 250, {Named("Marca"), Fixed(" "), Named("Modello")}},
            {"Colore", 250, 250, {Named("Colore")}},
            {"Alimentazione", 250, 250, {Named("Alimentazione")}},
            {"Targa", 250, 250, {Named("Targa")}},
            {"Impianti e accessori", 300, 300, {Named("Impianti")}},
            {"Telaio", 250, 250, {Named("Telaio")}},
            {"Data immatricolazione", 200, 200, {Named("Immatricolazione")}},
            {"Cilindrata", 200, 200, {Named("Cilindrata")}},
            {"Cavalli fiscali / kW", 250, 250, {Named("Cavalli")}},
            // Both labels stay, also when date and price are empty.
            {"Acquisto",
             250,
             250,
             {Fixed("Data: "), Named("DataAcq"), Fixed("  Prezzo: "), Named("PrezzoAcq")}},
            {"Apparato Telepass", 250, 250, {Named("Telepass")}},
            {"Numero posti", 150, 150, {Named("Posti")}},
            {"Tessera Viacard", 250, 250, {Named("Viacard")}},
            {"Destinazione ed uso", 250, 250, {Named("Uso")}},
            {"Pneumatici", 250, 250, {Named("Pneumatici")}},
            {"Compatibilità ambientale", 200, 200, {Named("Ambientale")}},
            {"Libretto circolazione e Certificato proprietà", 250, 300, {Named("Officina")}},
            {"Compagnia assicurazione", 250, 250, {Named("Compagnia")}},
            {"Incidenti subiti", 300, 300, {Named("Incidenti")}},
            {"Stato veicolo", 250, 250, {Named("Stato")}},
            {"Proprietario o responsabile", 250, 250, {Named("Conducente")}},
            {"Codice fiscale", 200, 200, {Named("CodFisc")}, true},
            {"Telefono preferenziale", 250, 250, {Named("Recapito")}, true},
            {"Note", 350, 350, {Named("Note")}},
        },
    .open = &TMisc::Open,
};

}  // namespace

TfrmExpFlotta::TfrmExpFlotta(QWidget* owner) : ExportWindow(owner, kSetup) {}

void TfrmExpFlotta::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpFlotta); }
