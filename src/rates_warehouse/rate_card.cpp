/*
 * Prints the rate editor's card from a table of rows, each a caption followed by the parts that
 * make up its value. Named parts refer to components of "frmTariffario" by name, and fixed parts
 * are literal text set between them: class "B" with 5 seats gives "B  -  Posti: 5". A component
 * renamed in the editor has to be renamed here. The rows follow the order on paper; the three file
 * names and their descriptions, though part of the rate record, are not on the card.
 */
#include "rates_warehouse/rate_card.h"

#include "common/ui/record_card_print.h"

namespace {

// Every value prints as typed: a text in square brackets is never read as an expression.
const RecordCardSetup kRateCard{
    .window = "frmTariffario",
    .title = "SCHEDA TARIFFA NOLEGGIO VEICOLO",
    .rows =
        {
            {"Tariffa:", {Named("txtTariffa")}},
            {"Descrizione:", {Named("txtDescrizione")}},
            {"Codice:", {Named("txtCodice")}},
            {"Importo unitario:", {Named("txtImporto")}},
            {"Criterio conteggio:", {Named("txtConteggio")}},
            {"Calcolo eccedenza:", {Named("txtEccedenza")}},
            {"Tipo veicolo:", {Named("txtVeicolo")}},
            // The seats share the class's row: two blanks, a hyphen, two blanks, "Posti:".
            {"Classe veicolo:", {Named("txtClasse"), Fixed("  -  Posti: "), Named("txtPosti")}},
            {"Alimentazione:", {Named("txtAlimentazione")}},
            {"Modalità di ritiro:", {Named("txtRitiro")}},
            {"Modalità di riconsegna:", {Named("txtRiconsegna")}},
            {"Listino di appartenenza:", {Named("txtListino")}},
            {"Prezzo in listino:", {Named("txtPrezzoList")}},
            {"Descrizione in listino:", {Named("txtDescList")}},
            {"Modalità di pagamento:", {Named("txtPagamento")}},
            {"Banca d'appoggio:", {Named("txtBanca")}},
            {"Cauzione:", {Named("txtCauzione")}},
            {"IBAN:", {Named("txtIban")}},
            {"Intestatario C/C:", {Named("txtIntestatario")}},
            {"Note:", {Named("txtNote")}},
            {"Patente:", {Named("txtPatente")}},
            {"Documenti richiesti:", {Named("txtDocumenti")}},
            {"Assicurazioni:", {Named("txtAssicurazioni")}},
            {"Altri requisiti:", {Named("txtRequisiti")}},
        },
};

}  // namespace

// Passes on the result of the shared printing, so the caller needs no error message of its own.
bool PrintRateCard() { return PrintRecordCard(kRateCard, CardEnding::Print); }
