/*
 * Prints the maintenance deadline card from the components of frmScadenzario, so the names in the
 * rows must match that window's. Several components can share a row: day, month and year are
 * joined with blanks, and hour 9 with minutes 30 prints as "9:30". Twenty rows carry data and four
 * are blank, which makes 24, as many as the vehicle card has.
 */
#include "maintenance/deadline_card.h"

#include "common/ui/record_card_print.h"

namespace {

// The card keeps the template's own picture: the firm's logo is not loaded. The four rows
// after the flags print as empty boxes.
const RecordCardSetup kDeadlineCard{
    .window = "frmScadenzario",
    .title = "SCHEDA SCADENZA MANUTENZIONE",
    .rows =
        {
            {"Data scadenza:",
             {Named("txtGiorno"), Fixed(" "), Named("txtMese"), Fixed(" "), Named("lblAnno")}},
            {"Ora appuntamento:", {Named("txtOreApp"), Fixed(":"), Named("txtMinutiApp")}},
            {"Giorni preavviso:", {Named("txtAvviso")}},
            {"Proprietario o responsabile:", {Named("txtConducente")}},
            {"Codice fiscale:", {Named("txtCodFisc")}},
            {"Recapito preferenziale:", {Named("txtRecapito")}},
            {"Tipo veicolo:", {Named("txtVeicolo")}},
            {"Marca:", {Named("txtMarca")}},
            {"Modello:", {Named("txtModello")}},
            {"Colore:", {Named("txtColore")}},
            {"Alimentazione:", {Named("txtAlimentazione")}},
            {"Targa:", {Named("txtTarga")}},
            {"Tipo manutenzione:", {Named("txtManutenzione")}},
            {"Dettagli intervento:", {Named("txtDettagli")}},
            {"Ricambi sostituiti:", {Named("txtOfficina")}},
            {"Costo intervento:", {Named("txtCosto")}},
            {"Meccanico esecutore:", {Named("txtContatto")}},
            {"Note:", {Named("txtNote")}},
            {"Appuntamento da confermare:", {Named("chkDaConfermare")}},
            {"Manutenzione effettuata:", {Named("chkEffettuata")}},
            {" ", {Fixed(" ")}},
            {" ", {Fixed(" ")}},
            {" ", {Fixed(" ")}},
            {" ", {Fixed(" ")}},
        },
};

}  // namespace

// Printing is the one ending used for this card, so its setup names no PDF file and no function to
// open one.
bool PrintDeadlineCard() { return PrintRecordCard(kDeadlineCard, CardEnding::Print); }
