/*
 * Describes the customer card as a table of captions and value pieces, and hands it to
 * PrintRecordCard with one of three endings. Print, preview and PDF share that table, so a row
 * added or changed here appears in all three.
 */
#include "customers/customer_card.h"

#include "common/ui/dialogs/open_url.h"
#include "common/ui/record_card_print.h"

namespace {

// Two blanks, a hyphen, two blanks, "Scadenza:" and a blank.
constexpr const char* kScadenza = "  -  Scadenza: ";

// The pieces of a row are joined in order, with Fixed text between the Named values: a card number
// 1234 expiring 05/30 reads "N. 1234  -  Scadenza: 05/30". The names are components of the editor
// window, not record fields, so the card shows edits that have not been saved yet.
const RecordCardSetup kCustomerCard{
    .window = "frmClienti",
    .title = "SCHEDA ANAGRAFICA CLIENTE",
    .rows =
        {
            {"Cognome e nome:", {Named("txtCognome"), Fixed(" "), Named("txtNome")}},
            {"Data di nascita:", {Named("txtDataNasc")}},
            {"Comune di nascita:", {Named("txtComuneNasc"), Fixed(" "), Named("txtProvNasc")}},
            {"Codice Destinatario:", {Named("txtCodiceDest")}},
            {"Telefono preferenziale:", {Named("txtRecapito")}},
            {"Indirizzo di residenza:", {Named("txtIndirizzoRes")}},
            {"Comune di residenza:", {Named("txtComuneRes"), Fixed(" "), Named("txtProvRes")}},
            {"Denominazione Ditta:", {Named("txtDitta")}},
            {"Tel. casa:", {Named("txtTelCasa")}},
            {"Tel. ufficio:", {Named("txtTelUff")}},
            {"Tel. cellulare:", {Named("txtTelCel")}},
            {"Indirizzo PEC:", {Named("txtPec")}},
            {"E-mail:", {Named("txtEmail")}},
            {"Codice fiscale:", {Named("txtCodFisc")}},
            {"Partita IVA:", {Named("txtPartitaIva")}},
            {"Carta di credito:",
             {Fixed("N. "), Named("txtCarta"), Fixed(kScadenza), Named("txtScadeCarta")}},
            {"IBAN:", {Named("txtIban")}},
            {"Tipo patente:", {Named("txtTipoPat")}},
            {"Numero patente:", {Named("txtNumPat")}},
            {"Ente di rilascio:", {Named("txtEnteRil")}},
            {"Data di rilascio:", {Named("txtDataRil"), Fixed(kScadenza), Named("txtDataSca")}},
            {"Conducente supplementare:", {Named("txtConducente")}},
            {"Questioni in sospeso:", {Named("txtQuestioni")}},
            {"Note:", {Named("txtNote")}},
        },
    .pdfFile = "Cliente.pdf",
    .open = &TMisc::Open,
};

}  // namespace

// The three functions pass on the result of PrintRecordCard unchanged and add no message of their
// own.
bool PrintCustomerCard() { return PrintRecordCard(kCustomerCard, CardEnding::Print); }
bool PreviewCustomerCard() { return PrintRecordCard(kCustomerCard, CardEnding::Preview); }
bool ExportCustomerCardPdf() { return PrintRecordCard(kCustomerCard, CardEnding::Pdf); }
