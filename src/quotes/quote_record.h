#pragma once
// The quotes of one year, "<yyyy>.pre": one 4886-byte record per quote, in the order the
// quotes were first saved. The 30 item rows are stored column by column: the 30 quantities,
// then the 30 codes, and so on.
#include "common/record.h"

inline constexpr int kQuoteRows = 30;

inline constexpr FieldDef kQuoteFields[] = {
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
    {"Veicolo", 50},
    {"Marca", 50},
    {"Colore", 50},
    {"Immatricolazione", 30},
    {"Alimentazione", 50},
    {"Targa", 30},
    {"Quant", 6, kQuoteRows},
    {"Codice", 20, kQuoteRows},
    {"Desc", 55, kQuoteRows},
    {"Prezzo", 10, kQuoteRows},
    {"PercSconto", 6, kQuoteRows},
    {"Importo", 10, kQuoteRows},
    {"Es", 2, kQuoteRows},
    {"TotImponibile", 10},
    {"PercIva", 10},
    {"TotImposta", 10},
    {"TotIva", 10},
    {"TotEsente", 10},
    {"TotFattura", 10},
    {"Note", 250},
    {"Saldata", 2},
};
inline constexpr RecordLayout TPreventivoRecord{kQuoteFields};
static_assert(TPreventivoRecord.fieldCount() == 246);
static_assert(TPreventivoRecord.size() == 4886);
static_assert(TPreventivoRecord.offset(TPreventivoRecord.indexOf("Quant")) == 1086);
static_assert(TPreventivoRecord.offset(TPreventivoRecord.indexOf("Es", 29)) == 4563);
static_assert(TPreventivoRecord.offset(TPreventivoRecord.indexOf("TotImponibile")) == 4566);
static_assert(TPreventivoRecord.offset(TPreventivoRecord.indexOf("Note")) == 4632);

inline constexpr const char* kQuoteExtension = ".pre";
