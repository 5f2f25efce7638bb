/*
 * Sets up the shared export window to turn the customer archive into a spreadsheet. A table maps
 * record fields to columns; the window's working code is inherited, and this class adds the setup
 * and its help topic.
 */
#include "customers/frm_exp_clienti.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "customers/customer_record.h"

namespace {

// The names are record fields such as Cognome, not editor components such as txtCognome, so the
// export shows what is stored and not what is being typed. Pieces are joined in order: ComuneRes
// "Roma" and ProvRes "RM" give "Roma RM" in one column. Birth data, the card's expiry, the
// call-back flag and the attachments have no column. Rows ending in true are the editable ones;
// the grid and the file have separate widths, as with Note at 350 and 300.
const ExportWindowSetup kSetup{
    .objectName = "frmExpClienti",
    .caption = " Esporta archivio clienti in Microsoft Excel",
    .source = ArchiveSource::ProgramFile(kCustomerArchive, kCustomerLayout),
    .fileName = "Clienti.xls",
    .sheetName = "Riepilogo Clienti",
    .columns =
        {
            // header, grid width, file width, value, editable
            {"Cliente", 250, 250, {Named("Cognome"), Fixed(" "), Named("Nome")}},
            {"Denominazione Ditta", 250, 250, {Named("Ditta")}},
            {"Sesso", 100, 150, {Named("Sesso")}},
            {"Telefono preferenziale", 200, 250, {Named("Recapito")}},
            {"Indirizzo di residenza", 250, 300, {Named("IndirizzoRes")}},
            {"Comune di residenza",
             250,
             250,
             {Named("ComuneRes"), Fixed(" "), Named("ProvRes")},
             true},
            {"CAP", 100, 180, {Named("CapRes")}},
            {"Tel. casa", 200, 250, {Named("TelCasa")}},
            {"Tel. ufficio", 200, 250, {Named("TelUff")}},
            {"Tel. cellulare", 200, 250, {Named("TelCel")}},
            {"Indirizzo PEC", 250, 250, {Named("Pec")}},
            {"E-mail", 250, 250, {Named("Email")}},
            {"Codice fiscale", 150, 250, {Named("CodFisc")}},
            {"Partita IVA", 150, 250, {Named("PartitaIva")}, true},
            {"Carta di credito n.", 250, 300, {Named("Carta")}},
            {"IBAN", 250, 300, {Named("Iban")}, true},
            {"Tipo patente", 200, 200, {Named("TipoPat")}, true},
            {"Numero patente", 200, 200, {Named("NumPat")}, true},
            {"Ente rilascio", 250, 250, {Named("EnteRil")}},
            {"Data rilascio", 180, 200, {Named("DataRil")}, true},
            {"Data scadenza", 180, 200, {Named("DataSca")}},
            {"Conducente supplementare", 300, 300, {Named("Conducente")}},
            {"Questioni in sospeso", 300, 300, {Named("Questioni")}, true},
            {"Note", 350, 300, {Named("Note")}, true},
            {"Codice Destinatario", 160, 200, {Named("CodiceDest")}, true},
        },
    .open = &TMisc::Open,
};

}  // namespace

// The setup has static storage, so it outlives any window built from it.
TfrmExpClienti::TfrmExpClienti(QWidget* owner) : ExportWindow(owner, kSetup) {}

// Overrides the base slot so that help opens at the export's own topic.
void TfrmExpClienti::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpClienti); }
