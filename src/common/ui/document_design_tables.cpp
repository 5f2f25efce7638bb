#include "common/ui/document_design_tables.h"

namespace {

constexpr int Row(int r) { return DocumentHeaderRow(r); }
constexpr EntryKind kCombo = EntryKind::Combo;
constexpr EntryKind kEdit = EntryKind::Edit;

}  // namespace

const DocumentBlock kDocumentBlocks[3] = {
    {"panDitta", {10, 58, 318, 236}},
    {"panCliente", {336, 58, 330, 236}},
    {"panNumFattura", {674, 58, 311, 236}},
};

const CardButton kDocumentButtons[8] = {
    {"btnCancDitta", "cancella", "txtDitta"},
    {"btnLogo", "btn_logo", "txtViaDitta"},
    {"btnIvaDitta", "cmd_verifica", "txtIvaDitta"},
    {"btnCodFiscDitta", "cmd_verifica", "txtCodFiscDitta"},
    {"impCliente", "cmd_importa", "txtCliente"},
    {"btnIvaCliente", "cmd_verifica", "txtIvaCliente"},
    {"btnCodFiscCliente", "cmd_verifica", "txtCodFiscCliente"},
    {"impOggi", "cmd_importa", "txtData"},
};

const DocumentCommand kDocumentCommands[16] = {
    {"cmdNuovo", "cmd_nuovo"},         {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},         {"cmdSospese", "cmd_ricontatta"},
    {"cmdAnteprima", "cmd_anteprima"}, {"cmdStampa", "cmd_stampa"},
    {"cmdPDF", "cmd_pdf"},             {"cmdPrimo", "cmd_primo"},
    {"cmdIndietro", "cmd_indietro"},   {nullptr, nullptr},
    {"cmdAvanti", "cmd_avanti"},       {"cmdUltimo", "cmd_ultimo"},
    {"cmdNumerazione", "cmd_numerazione"}, {"cmdEsporta", "cmd_esporta"},
    {"cmdGuida", "cmd_guida"},         {"cmdEsci", "cmd_esci"},
};

const RememberedField kDocumentIssuer[13] = {
    {"Nome", "txtDitta"},
    {"Indirizzo", "txtViaDitta"},
    {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},
    {"Provincia", "txtProvDitta"},
    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"},
    {"Campo Libero 1", "txtLibero01"},
    {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},
    {"Banca Appoggio", "txtBanca"},
    {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
};

const char* const kDocumentKeepOnClear[13] = {
    "txtDitta",    "txtViaDitta",     "txtCapDitta", "txtCittaDitta", "txtProvDitta",
    "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02",   "txtPagamento",
    "txtBanca",    "txtIban",         "txtPercIva",
};

const DocumentTotalLabels kDocumentTotals{
    {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"}};

std::vector<DocumentHeaderField> DocumentHeader(const char* numberCaption,
                                                const char* flagCaption) {
  return {
      {"txtDitta", "Ditta emittente:", 0, 8, Row(0), 270},
      {"txtViaDitta", "Via e numero civico:", 0, 8, Row(1), 270},
      {"txtCapDitta", "CAP:", 0, 8, Row(2), 70},
      {"txtCittaDitta", "Città:", 0, 84, Row(2), 160},
      {"txtProvDitta", "Prov.", 0, 250, Row(2), 58, kCombo},
      {"txtIvaDitta", "Partita IVA:", 0, 8, Row(3), 120},
      {"txtCodFiscDitta", "Codice fiscale:", 0, 160, Row(3), 124},
      {"txtLibero01", "Campo libero 1:", 0, 8, Row(4), 300},
      {"txtLibero02", "Campo libero 2:", 0, 8, Row(5), 300},
      {"txtCliente", "Cognome e nome o ragione sociale cliente:", 1, 8, Row(0), 286},
      {"txtViaCliente", "Via e numero civico:", 1, 8, Row(1), 312},
      {"txtCapCliente", "CAP:", 1, 8, Row(2), 70},
      {"txtCittaCliente", "Città:", 1, 84, Row(2), 170},
      {"txtProvCliente", "Prov.", 1, 260, Row(2), 58, kCombo},
      {"txtIvaCliente", "Partita IVA:", 1, 8, Row(3), 126},
      {"txtCodFiscCliente", "Codice fiscale:", 1, 164, Row(3), 130},
      {"txtRiferimenti", "Riferimenti:", 1, 8, Row(4), 312},
      {"txtNumFatt", numberCaption, 2, 8, Row(0), 110, kEdit, true},
      {"txtData", "Data emissione:", 2, 126, Row(0), 140, kEdit, true},
      {"txtPagamento", "Pagamento:", 2, 8, Row(1), 292},
      {"txtBanca", "Banca d'appoggio:", 2, 8, Row(2), 292},
      {"txtIban", "IBAN:", 2, 8, Row(3), 292},
      {"txtNote", "NOTE:", -1, 10, 600, 800},
      {"chkSaldata", flagCaption, -1, 830, 600, 140, EntryKind::CheckBox},
  };
}

std::vector<FieldBinding> DocumentFields(std::span<const FieldBinding> between) {
  std::vector<FieldBinding> fields = {
      {"NumFatt", "txtNumFatt"},          {"Data", "txtData"},
      {"Ditta", "txtDitta"},              {"ViaDitta", "txtViaDitta"},
      {"CapDitta", "txtCapDitta"},        {"CittaDitta", "txtCittaDitta"},
      {"ProvDitta", "txtProvDitta"},      {"IvaDitta", "txtIvaDitta"},
      {"CodFiscDitta", "txtCodFiscDitta"}, {"Libero01", "txtLibero01"},
      {"Libero02", "txtLibero02"},        {"Cliente", "txtCliente"},
      {"ViaCliente", "txtViaCliente"},    {"CapCliente", "txtCapCliente"},
      {"CittaCliente", "txtCittaCliente"}, {"ProvCliente", "txtProvCliente"},
      {"IvaCliente", "txtIvaCliente"},    {"CodFiscCliente", "txtCodFiscCliente"},
      {"Riferimenti", "txtRiferimenti"},  {"Pagamento", "txtPagamento"},
      {"Banca", "txtBanca"},              {"Iban", "txtIban"},
  };
  fields.insert(fields.end(), between.begin(), between.end());
  const FieldBinding after[] = {
      {"TotImponibile", "txtTotImponibile"}, {"PercIva", "txtPercIva"},
      {"TotImposta", "txtTotImposta"},    {"TotIva", "txtTotIva"},
      {"TotEsente", "txtTotEsente"},      {"TotFattura", "txtTotFattura"},
      {"Note", "txtNote"},                {"Saldata", "chkSaldata"},
  };
  fields.insert(fields.end(), std::begin(after), std::end(after));
  return fields;
}

std::vector<FieldRule> DocumentRules(std::span<const FieldRule> before,
                                     std::span<const FieldRule> after) {
  using K = KeyRule;
  using T = TypingRule;
  using X = ExitRule;
  const FieldRule parties[] = {
      {"txtDitta", 50},
      {"txtViaDitta", 50},
      {"txtCapDitta", 12},
      {"txtCittaDitta", 50},
      {"txtProvDitta", 2, K::EnterOnly, T::UpperTrim},
      {"txtIvaDitta", 30, K::Digits},
      {"txtCodFiscDitta", 30, K::EnterOnly, T::UpperTrim},
      {"txtLibero01", 50},
      {"txtLibero02", 50},
      {"txtCliente", 50},
      {"txtViaCliente", 50},
      {"txtCapCliente", 12},
      {"txtCittaCliente", 50},
      {"txtProvCliente", 2, K::EnterOnly, T::UpperTrim, X::UpperTrim},
      {"txtIvaCliente", 30, K::Digits},
      {"txtCodFiscCliente", 30, K::EnterOnly, T::UpperTrim},
  };
  std::vector<FieldRule> rules(before.begin(), before.end());
  rules.insert(rules.end(), std::begin(parties), std::end(parties));
  rules.insert(rules.end(), after.begin(), after.end());
  return rules;
}

std::vector<CommandHint> DocumentHints(std::span<const CommandHint> own) {
  std::vector<CommandHint> hints(own.begin(), own.end());
  const CommandHint common[] = {
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"cmdCalcola", "Effettua il calcolo dei totali."},
      {"btnLogo", "Carica il logo della Ditta emittente."},
      {"btnCancDitta", "Cancella i dati della Ditta emittente."},
      {"btnIvaDitta", "Controlla il numero di partita IVA."},
      {"btnIvaCliente", "Controlla il numero di partita IVA."},
      {"btnCodFiscDitta", "Controlla il codice fiscale."},
      {"btnCodFiscCliente", "Controlla il codice fiscale."},
      {"impOggi", "Inserisci la data corrente."},
  };
  hints.insert(hints.end(), std::begin(common), std::end(common));
  return hints;
}
