#pragma once
// The warehouse archive "Magazzino.pro": one 4877-byte record per article, in the order the
// articles were first saved. The record order is not the screen order: the accessories come
// before the description, cost and value before the purchase document.
#include "common/record.h"

inline constexpr FieldDef kArticleFields[] = {
    {"Codice", 30},        {"Tipologia", 250},   {"Marca", 250},      {"Modello", 250},
    {"Accessori", 250},    {"Descrizione", 250}, {"Fornitore", 250},  {"Recapiti", 50},
    {"Data", 50},          {"Costo", 15},        {"Valore", 15},      {"Documento", 250},
    {"Ordine", 250},       {"Prezzo", 15},       {"PercIva", 5},      {"Prezzo_con_Iva", 15},
    {"Collocazione", 250}, {"Giacenza", 15},     {"Sottoscorta", 15}, {"Altezza", 30},
    {"Larghezza", 30},     {"Lunghezza", 30},    {"Scadenza", 30},    {"Note", 250},
    {"File01", 250},       {"File02", 250},      {"File03", 250},     {"Desc01", 250},
    {"Desc02", 250},       {"Desc03", 250},      {"Cartella", 250},   {"CartellaDesc", 250},
};
inline constexpr RecordLayout TArticoloRecord{kArticleFields};
static_assert(TArticoloRecord.fieldCount() == 32);
static_assert(TArticoloRecord.size() == 4877);
static_assert(TArticoloRecord.offset(TArticoloRecord.indexOf("Accessori")) == 784);
static_assert(TArticoloRecord.offset(TArticoloRecord.indexOf("Costo")) == 1639);
static_assert(TArticoloRecord.offset(TArticoloRecord.indexOf("PercIva")) == 2189);
static_assert(TArticoloRecord.offset(TArticoloRecord.indexOf("Giacenza")) == 2462);
static_assert(TArticoloRecord.offset(TArticoloRecord.indexOf("Note")) == 2618);
static_assert(TArticoloRecord.offset(TArticoloRecord.indexOf("File01")) == 2869);
static_assert(TArticoloRecord.offset(TArticoloRecord.indexOf("CartellaDesc")) == 4626);

inline constexpr const char* kArticleArchive = "Magazzino.pro";
