#pragma once
// The yearly contract archives "<yyyy>.nsc": one 5080-byte record per contract, in the order
// the contracts were first saved. The editor is their only writer; the finder, the list of
// contracts to be paid, the export and the fines read them with this layout.
#include "common/record.h"

inline constexpr FieldDef kContractFields[] = {
    {"Ditta", 250},        {"NumContratto", 30}, {"Data", 10},         {"Luogo", 30},
    {"Cliente", 50},       {"Sesso", 1},         {"IndirizzoRes", 50}, {"ComuneRes", 50},
    {"ProvRes", 2},        {"CapRes", 5},        {"CodFisc", 16},      {"Recapito", 50},
    {"DataNasc", 30},      {"ComuneNasc", 50},   {"ProvNasc", 2},      {"TipoPat", 30},
    {"NumPat", 50},        {"EnteRil", 50},      {"DataRil", 30},      {"DataSca", 30},
    {"Conducente", 250},   {"Veicolo", 50},      {"Marca", 50},        {"Colore", 50},
    {"Alimentazione", 50}, {"Targa", 30},        {"Posti", 30},        {"Impianti", 250},
    {"Tariffa", 50},       {"Conteggio", 250},   {"Eccedenza", 250},   {"Importo", 10},
    {"Totale", 10},        {"DataInizio", 10},   {"OraInizio", 5},     {"SedeRit", 50},
    {"DataFine", 10},      {"OraFine", 5},       {"SedeRic", 50},      {"TotGiorni", 5},
    {"Livello", 20},       {"KmParte", 20},      {"KmRientro", 20},    {"Cauzione", 10},
    {"Difetti", 250},      {"Pagamento", 250},   {"Foro", 50},         {"Assicurazioni", 250},
    {"Privacy", 120},      {"Note", 250},        {"DaSaldare", 2},     {"File01", 250},
    {"File02", 250},       {"File03", 250},      {"Desc01", 250},      {"Desc02", 250},
    {"Desc03", 250},
};
// The contract record. `DaSaldare` (a YesNoFlag) lies between the notes and the attachments.
inline constexpr RecordLayout TContrattoRecord{kContractFields};
static_assert(TContrattoRecord.fieldCount() == 57);
static_assert(TContrattoRecord.size() == 5080);
static_assert(TContrattoRecord.offset(TContrattoRecord.indexOf("Cliente")) == 324);
static_assert(TContrattoRecord.offset(TContrattoRecord.indexOf("Conducente")) == 836);
static_assert(TContrattoRecord.offset(TContrattoRecord.indexOf("Importo")) == 2157);
static_assert(TContrattoRecord.offset(TContrattoRecord.indexOf("TotGiorni")) == 2315);
static_assert(TContrattoRecord.offset(TContrattoRecord.indexOf("DaSaldare")) == 3571);
static_assert(TContrattoRecord.offset(TContrattoRecord.indexOf("Desc03")) == 4829);

// The extension of a year's contract file.
inline constexpr const char* kContractExtension = ".nsc";
// The contract editor, whose `lblFile` names the open year's file.
inline constexpr const char* kContractEditor = "frmContrattiNSC";
