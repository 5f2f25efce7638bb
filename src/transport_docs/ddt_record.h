#pragma once
// The transport documents of one year, "<yyyy>.ddt": one 4957-byte record per document, in the
// order the documents were first saved. The 30 item rows are stored column by column, as the
// quotes store theirs; the transport block lives in the editor's hidden labels.
#include "common/record.h"

inline constexpr int kDdtRows = 30;

inline constexpr FieldDef kDdtFields[] = {
    {"NumFatt", 30},
    {"Data", 20},
    {"Ditta", 50},
    {"ViaDitta", 50},
    {"CapDitta", 12},
    {"CittaDitta", 50},
    {"ProvDitta", 2},
    {"IvaDitta", 30},
    {"CodFiscDitta", 30},
    {"Libero01", 50},
    {"Libero02", 50},
    {"Cliente", 50},
    {"ViaCliente", 50},
    {"CapCliente", 12},
    {"CittaCliente", 50},
    {"ProvCliente", 2},
    {"IvaCliente", 30},
    {"CodFiscCliente", 30},
    {"Riferimenti", 50},
    {"Pagamento", 50},
    {"Banca", 50},
    {"Iban", 50},
    {"Vettore", 50},
    {"Destinazione", 50},
    {"Causale", 50},
    {"Aspetto", 50},
    {"OraPartenza", 50},
    {"OraConsegna", 50},
    {"Porto", 30},
    {"Quant", 6, kDdtRows},
    {"Codice", 20, kDdtRows},
    {"Desc", 55, kDdtRows},
    {"Prezzo", 10, kDdtRows},
    {"PercSconto", 6, kDdtRows},
    {"Importo", 10, kDdtRows},
    {"Es", 2, kDdtRows},
    {"TotImponibile", 10},
    {"PercIva", 10},
    {"TotImposta", 10},
    {"TotIva", 10},
    {"TotEsente", 10},
    {"TotFattura", 10},
    {"Note", 250},
    {"Saldata", 2},
};
inline constexpr RecordLayout TDdtRecord{kDdtFields};
static_assert(TDdtRecord.fieldCount() == 247);
static_assert(TDdtRecord.size() == 4957);
static_assert(TDdtRecord.offset(TDdtRecord.indexOf("Porto")) == 1126);
static_assert(TDdtRecord.offset(TDdtRecord.indexOf("Quant")) == 1157);
static_assert(TDdtRecord.offset(TDdtRecord.indexOf("Es", 29)) == 4634);
static_assert(TDdtRecord.offset(TDdtRecord.indexOf("TotImponibile")) == 4637);
static_assert(TDdtRecord.offset(TDdtRecord.indexOf("Note")) == 4703);
static_assert(TDdtRecord.offset(TDdtRecord.indexOf("Saldata")) == 4954);

inline constexpr const char* kDdtExtension = ".ddt";
