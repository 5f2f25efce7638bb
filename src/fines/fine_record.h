#pragma once
// The fine archive "Multe.pro": one 3428-byte record per traffic fine, for every year, in the
// order the fines were first saved. The fine editor is its only writer; the finder, the
// pending list and the export read it with this layout.
#include "common/record.h"

inline constexpr FieldDef kFineFields[] = {
    {"Ditta", 250},       {"NomeCont", 50},     {"TelCont", 50},       {"NumVerb", 50},
    {"DataVerb", 10},     {"EnteVerb", 50},     {"CittaVerb", 50},     {"Agente", 50},
    {"DataNot", 10},      {"Importo", 10},      {"Proprietario", 250}, {"Cliente", 50},
    {"IndirizzoRes", 50}, {"ComuneRes", 50},    {"ProvRes", 2},        {"CapRes", 5},
    {"CodFisc", 16},      {"Recapito", 50},     {"DataNasc", 30},      {"ComuneNasc", 50},
    {"ProvNasc", 2},      {"NumContratto", 50}, {"DataContratto", 10}, {"DataInizio", 10},
    {"OraInizio", 5},     {"DataFine", 10},     {"OraFine", 5},        {"Veicolo", 50},
    {"Marca", 50},        {"Modello", 50},      {"Targa", 30},         {"Infrazione", 250},
    {"Articolo", 50},     {"DataInf", 10},      {"OraInf", 5},         {"Esito", 50},
    {"Luogo", 50},        {"Data", 10},         {"Firma", 50},         {"Sospeso", 2},
    {"File01", 250},      {"File02", 250},      {"File03", 250},       {"Desc01", 250},
    {"Desc02", 250},      {"Desc03", 250},
};
// The fine record. `Sospeso` (a YesNoFlag) lies between the signatory and the attachments.
inline constexpr RecordLayout TMultaRecord{kFineFields};
static_assert(TMultaRecord.fieldCount() == 46);
static_assert(TMultaRecord.size() == 3428);
static_assert(TMultaRecord.offset(TMultaRecord.indexOf("Proprietario")) == 590);
static_assert(TMultaRecord.offset(TMultaRecord.indexOf("NumContratto")) == 1156);
static_assert(TMultaRecord.offset(TMultaRecord.indexOf("Infrazione")) == 1436);
static_assert(TMultaRecord.offset(TMultaRecord.indexOf("Sospeso")) == 1919);
static_assert(TMultaRecord.offset(TMultaRecord.indexOf("Desc03")) == 3177);

inline constexpr const char* kFineArchive = "Multe.pro";
// The fine editor, into which the finder, the pending list and the contract import write.
inline constexpr const char* kFineEditor = "frmMulte";
