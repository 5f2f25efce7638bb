#pragma once
// The maintenance schedule of one calendar year, "<yyyy>.sca": one 1328-byte record per
// deadline, in the order the deadlines were first saved.
#include "common/record.h"

inline constexpr FieldDef kDeadlineFields[] = {
    {"Giorno", 2},      {"Mese", 10},         {"Anno", 4},       {"Data", 10},
    {"OreApp", 2},      {"MinutiApp", 2},     {"Ora", 5},        {"Avviso", 3},
    {"Conducente", 50}, {"CodFisc", 16},      {"Recapito", 50},  {"Veicolo", 50},
    {"Marca", 50},      {"Modello", 50},      {"Colore", 50},    {"Alimentazione", 50},
    {"Targa", 30},      {"Manutenzione", 50}, {"Dettagli", 250}, {"Officina", 250},
    {"Costo", 15},      {"Contatto", 50},     {"Note", 250},     {"DaConfermare", 2},
    {"Effettuata", 2},
};
// The deadline record. `Data` ("dd/mm/yyyy") and `Ora` ("hh:mm") repeat the day, month, year,
// hour and minutes in the form the reminder and the lists read.
inline constexpr RecordLayout TScadenzaRecord{kDeadlineFields};
static_assert(TScadenzaRecord.fieldCount() == 25);
static_assert(TScadenzaRecord.size() == 1328);
static_assert(TScadenzaRecord.offset(TScadenzaRecord.indexOf("Data")) == 19);
static_assert(TScadenzaRecord.offset(TScadenzaRecord.indexOf("Avviso")) == 42);
static_assert(TScadenzaRecord.offset(TScadenzaRecord.indexOf("Targa")) == 420);
static_assert(TScadenzaRecord.offset(TScadenzaRecord.indexOf("Costo")) == 1004);
static_assert(TScadenzaRecord.offset(TScadenzaRecord.indexOf("Note")) == 1071);
static_assert(TScadenzaRecord.offset(TScadenzaRecord.indexOf("DaConfermare")) == 1322);
static_assert(TScadenzaRecord.offset(TScadenzaRecord.indexOf("Effettuata")) == 1325);

inline constexpr const char* kDeadlineExtension = ".sca";
