#pragma once
// The reservations of one calendar year: "<yyyy>.car" in the program's folder, one 704-byte
// record per reservation, in the order the reservations were first saved. Pick-up fields end
// in "Rit", return fields in "Ric".
#include "common/record.h"

inline constexpr FieldDef kReservationFields[] = {
    {"GiornoRit", 2}, {"MeseRit", 10}, {"AnnoRit", 4},        {"DataRit", 10}, {"OreRit", 2},
    {"MinutiRit", 2}, {"OraRit", 5},   {"GiornoRic", 2},      {"MeseRic", 10}, {"AnnoRic", 4},
    {"DataRic", 10},  {"OreRic", 2},   {"MinutiRic", 2},      {"OraRic", 5},   {"SedeRit", 50},
    {"SedeRic", 50},  {"Veicolo", 50}, {"Marca", 50},         {"Modello", 50}, {"Colore", 50},
    {"Posti", 30},    {"Targa", 30},   {"Alimentazione", 50}, {"Cliente", 50}, {"CodFisc", 16},
    {"Recapito", 50}, {"TelCel", 30},  {"Email", 50},
};
inline constexpr RecordLayout TPrenotazioneRecord{kReservationFields};
static_assert(TPrenotazioneRecord.fieldCount() == 28);
static_assert(TPrenotazioneRecord.size() == 704);
static_assert(TPrenotazioneRecord.offset(TPrenotazioneRecord.indexOf("OraRit")) == 36);
static_assert(TPrenotazioneRecord.offset(TPrenotazioneRecord.indexOf("SedeRit")) == 84);
static_assert(TPrenotazioneRecord.offset(TPrenotazioneRecord.indexOf("Posti")) == 390);
static_assert(TPrenotazioneRecord.offset(TPrenotazioneRecord.indexOf("Cliente")) == 503);
static_assert(TPrenotazioneRecord.offset(TPrenotazioneRecord.indexOf("Email")) == 653);

// The yearly file's extension, after the four-digit year.
inline constexpr const char* kReservationExtension = ".car";
// The reservation editor, whose `lblFile` names the open year's file.
inline constexpr const char* kReservationEditor = "frmPrenotazioni";
