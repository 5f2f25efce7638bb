/*
 * Fixes the on-disk layout of a customer record, from which the editor, the finder, the call-back
 * list and the export address fields by name.
 */
#pragma once
// The customer archive "Clienti.pro": one 3151-byte record per customer, in the order the
// customers were first saved.
#include "common/record.h"

// Order and widths are the file format: inserting, moving or resizing a field shifts what follows
// and makes existing archives unreadable.
inline constexpr FieldDef kCustomerFields[] = {
    {"Cognome", 50},    {"Nome", 50},         {"Ditta", 50},      {"Sesso", 1},
    {"Recapito", 50},   {"IndirizzoRes", 50}, {"ProvRes", 2},     {"ComuneRes", 50},
    {"CapRes", 5},      {"DataNasc", 30},     {"ComuneNasc", 50}, {"ProvNasc", 2},
    {"TelCasa", 30},    {"TelUff", 30},       {"TelCel", 30},     {"Pec", 60},
    {"Email", 50},      {"CodFisc", 16},      {"Carta", 30},      {"ScadeCarta", 30},
    {"PartitaIva", 11}, {"Iban", 27},         {"TipoPat", 30},    {"NumPat", 50},
    {"EnteRil", 50},    {"DataRil", 10},      {"DataSca", 10},    {"Conducente", 250},
    {"Questioni", 250}, {"Note", 250},        {"CodiceDest", 7},  {"Ricontatta", 2},
    {"File01", 250},    {"File02", 250},      {"File03", 250},    {"Desc01", 250},
    {"Desc02", 250},    {"Desc03", 250},
};
inline constexpr RecordLayout kCustomerLayout{kCustomerFields};
// Each field takes one byte more than its width. The 38 widths add up to 3113, and 3113 + 38 =
// 3151.
static_assert(kCustomerLayout.size() == 3151);
// The 31 fields before this one have widths totalling 1611, and 1611 + 31 = 1642. These checks
// stop the build if an edit moves a field.
static_assert(kCustomerLayout.offset(kCustomerLayout.indexOf("Ricontatta")) == 1642);
static_assert(kCustomerLayout.offset(kCustomerLayout.indexOf("Desc03")) == 2900);

inline constexpr const char* kCustomerArchive = "Clienti.pro";
