/*
 * Searches the customer archive and delivers the chosen customer to the window that asked for it.
 * The caller's tag selects one of the destinations in the setup: the customer editor receives the
 * whole record, while the other windows receive a list of named values. The searching, listing and
 * copying are inherited from FinderWindow, so supporting another caller means adding a destination
 * here and opening the finder with the same tag.
 */
#include "customers/frm_trova_clienti.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "customers/customer_list_line.h"
#include "customers/customer_record.h"

namespace {

using enum CriterionColumn;

// The person's name, as every window but the customer editor receives it.
const std::vector<ValuePiece> kName = {Named("Cognome"), Fixed(" "), Named("Nome")};

// The customer block of the quotes and of the transport documents.
const std::vector<CopyValue> kDocumentCustomer = {
    {"txtCliente", kName},
    {"txtViaCliente", {Named("IndirizzoRes")}},
    {"txtCapCliente", {Named("CapRes")}},
    {"txtCittaCliente", {Named("ComuneRes")}},
    {"txtProvCliente", {Named("ProvRes")}},
    {"txtCodFiscCliente", {Named("CodFisc")}},
    {"txtIvaCliente", {Named("PartitaIva")}},
};

// In each pair the left name is a component of the receiving window and the right side is made of
// customer record fields. With the tag "ddt", txtCliente in frmDDT gets surname, blank and name,
// and txtIvaCliente gets PartitaIva. Quotes and transport documents share one list, so a change
// there affects both. kName and kDocumentCustomer must stay above this object: C++ initialises
// them in the order written, and a later definition would be read before it was built.
const ResultListSetup kSetup{
    .objectName = "frmTrovaClienti",
    .caption = " Trova clienti in archivio",
    .source = ArchiveSource::ProgramFile(kCustomerArchive, kCustomerLayout),
    .line = CustomerLineColumns("Note"),
    .printTitle = "Riepilogo clienti",
    .copies =
        {
            {.tag = "clienti", .window = "frmClienti", .loadRecord = &LoadIntoArchiveEditor},
            {.tag = "flotta",
             .window = "frmFlotta",
             .values = {{"txtConducente", kName},
                        {"txtCodFisc", {Named("CodFisc")}},
                        {"txtRecapito", {Named("Recapito")}}}},
            {.tag = "prenotazioni",
             .window = "frmPrenotazioni",
             .values = {{"txtCliente", kName},
                        {"txtCodFisc", {Named("CodFisc")}},
                        {"txtRecapito", {Named("Recapito")}},
                        {"txtTelCel", {Named("TelCel")}},
                        {"txtEmail", {Named("Email")}}}},
            {.tag = "contrattinsc",
             .window = "frmContrattiNSC",
             .values = {{"txtCliente", kName},
                        {"txtSesso", {Named("Sesso")}},
                        {"txtIndirizzoRes", {Named("IndirizzoRes")}},
                        {"txtComuneRes", {Named("ComuneRes")}},
                        {"txtProvRes", {Named("ProvRes")}},
                        {"txtCapRes", {Named("CapRes")}},
                        {"txtCodFisc", {Named("CodFisc")}},
                        {"txtRecapito", {Named("Recapito")}},
                        {"txtDataNasc", {Named("DataNasc")}},
                        {"txtComuneNasc", {Named("ComuneNasc")}},
                        {"txtProvNasc", {Named("ProvNasc")}},
                        {"txtTipoPat", {Named("TipoPat")}},
                        {"txtNumPat", {Named("NumPat")}},
                        {"txtEnteRil", {Named("EnteRil")}},
                        {"txtDataRil", {Named("DataRil")}},
                        {"txtDataSca", {Named("DataSca")}},
                        {"txtConducente", {Named("Conducente")}}}},
            {.tag = "preventivi", .window = "frmPreventivi", .values = kDocumentCustomer},
            {.tag = "ddt", .window = "frmDDT", .values = kDocumentCustomer},
        },
    // Down the left column, then down the right one.
    .criteria =
        {
            {"txtCognome", "Cognome cliente:", "Cognome", nullptr, {1, Left}},
            {"txtDitta", "Denominazione Ditta:", "Ditta", nullptr, {2, Left}},
            {"txtPartitaIva", "Partita IVA:", "PartitaIva", nullptr, {3, Left}},
            {"txtCodFisc", "Codice fiscale:", "CodFisc", nullptr, {4, Left}},
            {"txtComuneRes", "Comune di residenza:", "ComuneRes", nullptr, {5, Left}},
            {"txtNumPat", "Numero patente:", "NumPat", nullptr, {1, Right}},
            {"txtConducente", "Conducente supplementare:", "Conducente", nullptr, {2, Right}},
            {"txtCodiceDest", "Codice Destinatario:", "CodiceDest", nullptr, {3, Right}},
            {"txtQuestioni", "Questioni in sospeso:", "Questioni", nullptr, {4, Right}},
            {"txtNote", "Note:", "Note", nullptr, {5, Right}},
        },
    .headerPicture = "lista_trova_clienti",
    .countLine = true,
};

}  // namespace

// The base class receives the complete setup; the body just applies the format settings, as the
// other list windows do.
TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
