/*
 * Describes the printed reservation card as a constant table and hands it to the shared card
 * printer. Each row pairs a caption with pieces: fixed text, or the name of a component in the
 * reservation window whose content goes there. The card therefore shows what is on screen,
 * including edits not yet saved, and renaming a component there means changing its name here. A
 * pick-up row might read "07 marzo 2025  -  Ora: 09:05".
 */
#include "reservations/reservation_card.h"

#include "common/ui/record_card_print.h"
#include "reservations/reservation_record.h"

namespace {

// Dates read as day, month name and year, then the time after two blanks, a hyphen and two
// blanks.
const RecordCardSetup kReservationCard{
    .window = kReservationEditor,
    .title = "SCHEDA PRENOTAZIONE VEICOLO",
    .rows =
        {
            {"Data partenza:",
             {Named("txtGiornoRit"), Fixed(" "), Named("txtMeseRit"), Fixed(" "),
              Named("lblAnnoRit"), Fixed("  -  Ora: "), Named("txtOreRit"), Fixed(":"),
              Named("txtMinutiRit")}},
            {"Sede partenza:", {Named("txtSedeRit")}},
            {"Tipo veicolo:", {Named("txtVeicolo"), Fixed("  -  Posti: "), Named("txtPosti")}},
            {"Marca:", {Named("txtMarca")}},
            {"Modello:", {Named("txtModello")}},
            {"Colore:", {Named("txtColore")}},
            {"Alimentazione:", {Named("txtAlimentazione")}},
            {"Targa:", {Named("txtTarga")}},
            {"Cognome e nome cliente:", {Named("txtCliente")}},
            {"Codice fiscale:", {Named("txtCodFisc")}},
            {"Telefono preferenziale:", {Named("txtRecapito")}},
            {"Tel. cellulare:", {Named("txtTelCel")}},
            {"E-mail:", {Named("txtEmail")}},
            {"Data rientro:",
             {Named("txtGiornoRic"), Fixed(" "), Named("txtMeseRic"), Fixed(" "),
              Named("lblAnnoRic"), Fixed("  -  Ora: "), Named("txtOreRic"), Fixed(":"),
              Named("txtMinutiRic")}},
            {"Sede rientro:", {Named("txtSedeRic")}},
        },
    .templateFile = "scheda_prenotazione",
};

}  // namespace

// Printing and preview share one table, so their content cannot drift apart; only the ending
// passed on differs.
bool PrintReservationCard() { return PrintRecordCard(kReservationCard, CardEnding::Print); }
bool PreviewReservationCard() { return PrintRecordCard(kReservationCard, CardEnding::Preview); }
