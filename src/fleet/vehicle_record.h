#pragma once
// The fleet archive "Flotta_Automezzi.pro": one 3635-byte record per vehicle, in the order the
// vehicles were first saved. One archive for the whole program, not one per year.
#include "common/record.h"

inline constexpr FieldDef kVehicleFields[] = {
    {"Veicolo", 50},    {"Marca", 50},         {"Modello", 50},
    {"Colore", 50},     {"Alimentazione", 50}, {"Targa", 30},
    {"Impianti", 250},  {"Telaio", 50},        {"Immatricolazione", 30},
    {"Cilindrata", 30}, {"Cavalli", 30},       {"DataAcq", 30},
    {"PrezzoAcq", 30},  {"Telepass", 50},      {"Posti", 30},
    {"Peso", 30},       {"Viacard", 50},       {"Litro", 30},
    {"Uso", 50},        {"Pneumatici", 120},   {"Assi", 30},
    {"Ambientale", 30}, {"Officina", 250},     {"Compagnia", 50},
    {"Incidenti", 250}, {"Stato", 30},         {"Conducente", 50},
    {"CodFisc", 16},    {"Recapito", 50},      {"Disponibile", 2},
    {"Note", 250},      {"File01", 250},       {"File02", 250},
    {"File03", 250},    {"Desc01", 250},       {"Desc02", 250},
    {"Desc03", 250},
};
// The vehicle record. `Disponibile` (a YesNoFlag) lies between the owner's phone and the notes.
inline constexpr RecordLayout TAutomezzoRecord{kVehicleFields};
static_assert(TAutomezzoRecord.fieldCount() == 37);
static_assert(TAutomezzoRecord.size() == 3635);
static_assert(TAutomezzoRecord.offset(TAutomezzoRecord.indexOf("Targa")) == 255);
static_assert(TAutomezzoRecord.offset(TAutomezzoRecord.indexOf("Officina")) == 1172);
static_assert(TAutomezzoRecord.offset(TAutomezzoRecord.indexOf("Conducente")) == 1756);
static_assert(TAutomezzoRecord.offset(TAutomezzoRecord.indexOf("Disponibile")) == 1875);
static_assert(TAutomezzoRecord.offset(TAutomezzoRecord.indexOf("Note")) == 1878);
static_assert(TAutomezzoRecord.offset(TAutomezzoRecord.indexOf("File01")) == 2129);
static_assert(TAutomezzoRecord.offset(TAutomezzoRecord.indexOf("Desc03")) == 3384);

inline constexpr const char* kVehicleArchive = "Flotta_Automezzi.pro";
