#pragma once
// The rate archive "Tariffario.pro": one 4218-byte record per rate card, in the order the cards
// were first saved. The rate editor is its only writer.
#include "common/record.h"

inline constexpr FieldDef kRateFields[] = {
    {"Tariffa", 50},       {"Descrizione", 55}, {"Codice", 20},     {"Importo", 10},
    {"Conteggio", 250},    {"Eccedenza", 250},  {"Veicolo", 50},    {"Classe", 50},
    {"Alimentazione", 50}, {"Posti", 30},       {"Ritiro", 250},    {"Riconsegna", 250},
    {"Listino", 50},       {"PrezzoList", 10},  {"DescList", 55},   {"Pagamento", 50},
    {"Banca", 50},         {"Cauzione", 50},    {"Iban", 27},       {"Intestatario", 50},
    {"Note", 250},         {"Patente", 30},     {"Documenti", 250}, {"Assicurazioni", 250},
    {"Requisiti", 250},    {"File01", 250},     {"File02", 250},    {"File03", 250},
    {"Desc01", 250},       {"Desc02", 250},     {"Desc03", 250},
};
// The rate record. The three file names come before the three descriptions.
inline constexpr RecordLayout TTariffaRecord{kRateFields};
static_assert(TTariffaRecord.fieldCount() == 31);
static_assert(TTariffaRecord.size() == 4218);
static_assert(TTariffaRecord.offset(TTariffaRecord.indexOf("Importo")) == 128);
static_assert(TTariffaRecord.offset(TTariffaRecord.indexOf("Listino")) == 1327);
static_assert(TTariffaRecord.offset(TTariffaRecord.indexOf("Iban")) == 1598);
static_assert(TTariffaRecord.offset(TTariffaRecord.indexOf("File01")) == 2712);
static_assert(TTariffaRecord.offset(TTariffaRecord.indexOf("Desc03")) == 3967);

inline constexpr const char* kRateArchive = "Tariffario.pro";
