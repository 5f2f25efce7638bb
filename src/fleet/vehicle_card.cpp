/*
 * Prints, previews or saves as PDF the vehicle card that the fleet editor is showing. The names in
 * kVehicleCard are components of frmFlotta, not record fields as in the spreadsheet export, so
 * unsaved changes appear on the card and a renamed component must be renamed here too. The maximum
 * weight, use, axles, registration papers and availability have no row.
 */
#include "fleet/vehicle_card.h"

#include "common/ui/dialogs/open_url.h"
#include "common/ui/record_card_print.h"

namespace {

// The card keeps the template's own picture: the firm's logo is not loaded.
const RecordCardSetup kVehicleCard{
    .window = "frmFlotta",
    .title = "SCHEDA AUTOMEZZO",
    .rows =
        {
            {"Tipo veicolo:", {Named("txtVeicolo")}},
            {"Marca e modello:", {Named("txtMarca"), Fixed(" "), Named("txtModello")}},
            {"Colore:", {Named("txtColore")}},
            {"Alimentazione:", {Named("txtAlimentazione")}},
            {"Targa:", {Named("txtTarga")}},
            {"Impianti e accessori:", {Named("txtImpianti")}},
            {"Telaio:", {Named("txtTelaio")}},
            {"Data immatricolazione:", {Named("txtImmatricolazione")}},
            {"Cilindrata:", {Named("txtCilindrata")}},
            {"Cavalli fiscali / kW:", {Named("txtCavalli")}},
            // Two blanks, a hyphen, two blanks, "Prezzo:" and a blank.
            {"Data acquisto:",
             {Named("txtDataAcq"), Fixed("  -  Prezzo: "), Named("txtPrezzoAcq")}},
            {"Apparato Telepass:", {Named("txtTelepass")}},
            {"Numero posti:", {Named("txtPosti")}},
            {"Tessera Viacard:", {Named("txtViacard")}},
            {"Km al litro:", {Named("txtLitro")}},
            {"Pneumatici:", {Named("txtPneumatici")}},
            {"Compatibilità ambientale:", {Named("txtAmbientale")}},
            {"Compagnia assicurazione:", {Named("txtCompagnia")}},
            {"Incidenti subiti:", {Named("txtIncidenti")}},
            {"Stato veicolo:", {Named("txtStato")}},
            {"Proprietario o responsabile:", {Named("txtConducente")}},
            {"Codice fiscale:", {Named("txtCodFisc")}},
            {"Telefono preferenziale:", {Named("txtRecapito")}},
            {"Note:", {Named("txtNote")}},
        },
    .pdfFile = "Automezzo.pdf",
    .open = &TMisc::Open,
};

}  // namespace

// The three functions differ only in the ending they pass, so a change to kVehicleCard reaches
// paper, preview and PDF alike. The result of PrintRecordCard goes back to the caller unchanged.
bool PrintVehicleCard() { return PrintRecordCard(kVehicleCard, CardEnding::Print); }
bool PreviewVehicleCard() { return PrintRecordCard(kVehicleCard, CardEnding::Preview); }
bool ExportVehicleCardPdf() { return PrintRecordCard(kVehicleCard, CardEnding::Pdf); }
