/*
 * Holds the layout, names and hints that the document editors have in common. The tables place the
 * header blocks, attach buttons to fields, and list the commands, the remembered issuer fields and
 * the totals. DocumentFields and DocumentHints merge the shared rows with those a particular
 * document passes in. Control names tie all of it together as plain strings, so a renamed control
 * must be changed in each table that mentions it, and the compiler will not notice one left
 * behind.
 */
#include "common/ui/document_design_tables.h"

namespace {

constexpr int Row(int r) { return DocumentHeaderRow(r); }
constexpr EntryKind kCombo = EntryKind::Combo;

// The VAT number and the tax code share a row of the issuer and of the customer block, each
// with its check after it: the VAT number's eleven digits and a whole tax code, sixteen
// characters of the widest letters, stand in the fields' bold font.
constexpr int kVatNumberWidth = 104;
// The VAT number ends at 8 + 104 = 112, which leaves 30 pixels for its check before the tax code
// starts at 142. The tax code ends at 142 + 176 = 318, which leaves 32 for its own check inside
// the 350-pixel block.
constexpr int kTaxCodeX = 142;
constexpr int kTaxCodeWidth = 176;

}  // namespace

// The order matters: the number after the caption in a DocumentFields row is an index here, 0 for
// the issuer and 1 for the customer. The blocks stand 8 pixels apart: 10 + 350 = 360, then 368;
// 368 + 350 = 718, then 726.
const DocumentBlock kDocumentBlocks[3] = {
    {"panDitta", {10, 58, 350, 236}},
    {"panCliente", {368, 58, 350, 236}},
    {"panNumFattura", {726, 58, 259, 236}},
};

// The logo and the clearing of the issuer both stand right of the issuer's name.
const CardButton kDocumentButtons[8] = {
    {"btnLogo", "btn_logo", "txtDitta"},
    {"btnCancDitta", "cancella", "txtDitta"},
    {"btnIvaDitta", "cmd_verifica", "txtIvaDitta"},
    {"btnCodFiscDitta", "cmd_verifica", "txtCodFiscDitta"},
    {"impCliente", nullptr, "txtCliente"},
    {"btnIvaCliente", "cmd_verifica", "txtIvaCliente"},
    {"btnCodFiscCliente", "cmd_verifica", "txtCodFiscCliente"},
    {"impOggi", nullptr, "txtData"},
};

// The order is the order of the commands. The null pair keeps an empty place between cmdIndietro
// and cmdAvanti, so code that walks the table must test the name before using it. It counts among
// the 16 entries.
const DocumentCommand kDocumentCommands[16] = {
    {"cmdNuovo", "cmd_nuovo"},
    {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},
    {"cmdSospese", "cmd_ricontatta"},
    {"cmdAnteprima", "cmd_anteprima"},
    {"cmdStampa", "cmd_stampa"},
    {"cmdPDF", "cmd_pdf"},
    {"cmdPrimo", "cmd_primo"},
    {"cmdIndietro", "cmd_indietro"},
    {nullptr, nullptr},
    {"cmdAvanti", "cmd_avanti"},
    {"cmdUltimo", "cmd_ultimo"},
    {"cmdNumerazione", "cmd_numerazione"},
    {"cmdEsporta", "cmd_esporta"},
    {"cmdGuida", "cmd_guida"},
    {"cmdEsci", "cmd_esci"},
};

// Pairs a stored name with the control that carries the value. The first nine controls are among
// the shared rows of DocumentFields; txtPagamento, txtBanca, txtIban and txtPercIva are not, so a
// document that uses this table must bring them in its own rows. Changing a name on the left would
// lose touch with values kept under the old one.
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

// The same five names open the totals rows in DocumentFields and must stay equal to them.
const DocumentTotalLabels kDocumentTotals{
    {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"}};

// Builds a document's complete field list around the shared rows. The caller's rows come in two
// groups so that some can precede the issuer and customer and others follow them; flagCaption is
// the one shared text that differs from document to document.
std::vector<DocumentField> DocumentFields(std::span<const DocumentField> before,
                                          std::span<const DocumentField> after,
                                          const char* flagCaption) {
  using K = KeyRule;
  using T = TypingRule;
  using X = ExitRule;
  // Widths leave room for what stands beside a field. The issuer's name ends at 8 + 276 = 284,
  // which leaves 66 pixels for its two buttons; the customer's has one button and ends at 314. On
  // the address row CAP ends at 78, Città runs from 84 to 276 and Prov. from 282 to 340, the same
  // right edge as the 332-wide free fields.
  const DocumentField parties[] = {
      {"txtDitta", "Ditta", {"Ditta emittente:", 0, 8, Row(0), 276}, {}},
      {"txtViaDitta", "ViaDitta", {"Via e numero civico:", 0, 8, Row(1), 302}, {}},
      {"txtCapDitta", "CapDitta", {"CAP:", 0, 8, Row(2), 70}, {}},
      {"txtCittaDitta", "CittaDitta", {"Città:", 0, 84, Row(2), 192}, {}},
      {"txtProvDitta",
       "ProvDitta",
       {"Prov.", 0, 282, Row(2), 58, kCombo},
       {K::EnterOnly, T::UpperTrim}},
      {"txtIvaDitta", "IvaDitta", {"Partita IVA:", 0, 8, Row(3), kVatNumberWidth}, {K::Digits}},
      {"txtCodFiscDitta",
       "CodFiscDitta",
       {"Codice fiscale:", 0, kTaxCodeX, Row(3), kTaxCodeWidth},
       {K::EnterOnly, T::UpperTrim}},
      {"txtLibero01", "Libero01", {"Campo libero 1:", 0, 8, Row(4), 332}, {}},
      {"txtLibero02", "Libero02", {"Campo libero 2:", 0, 8, Row(5), 332}, {}},
      {"txtCliente",
       "Cliente",
       {"Cognome e nome o ragione sociale cliente:", 1, 8, Row(0), 306},
       {}},
      {"txtViaCliente", "ViaCliente", {"Via e numero civico:", 1, 8, Row(1), 332}, {}},
      {"txtCapCliente", "CapCliente", {"CAP:", 1, 8, Row(2), 70}, {}},
      {"txtCittaCliente", "CittaCliente", {"Città:", 1, 84, Row(2), 190}, {}},
      {"txtProvCliente",
       "ProvCliente",
       {"Prov.", 1, 280, Row(2), 58, kCombo},
       {K::EnterOnly, T::UpperTrim, X::UpperTrim}},
      {"txtIvaCliente", "IvaCliente", {"Partita IVA:", 1, 8, Row(3), kVatNumberWidth}, {K::Digits}},
      {"txtCodFiscCliente",
       "CodFiscCliente",
       {"Codice fiscale:", 1, kTaxCodeX, Row(3), kTaxCodeWidth},
       {K::EnterOnly, T::UpperTrim}},
  };
  // The five amounts give only a control and a column name, with no caption or place. The check
  // box has both; its block is -1 because it stands outside the header blocks, 12 pixels right of
  // the notes.
  const DocumentField totals[] = {
      {"txtTotImponibile", "TotImponibile"},
      {"txtTotImposta", "TotImposta"},
      {"txtTotIva", "TotIva"},
      {"txtTotEsente", "TotEsente"},
      {"txtTotFattura", "TotFattura"},
      {"chkSaldata",
       "Saldata",
       {flagCaption, -1, kDocumentNotesPlace.x + kDocumentNotesPlace.width + 12, kBottomLineCaption,
        140, EntryKind::CheckBox}},
  };
  // The result holds before, the 16 party rows, after and the 6 totals rows, in that order. With 3
  // rows before and 10 after, the parties start at index 3, the caller's second group at 19 and
  // the totals at 29, for 35 rows in all. Either span may be empty.
  std::vector<DocumentField> fields(before.begin(), before.end());
  fields.insert(fields.end(), std::begin(parties), std::end(parties));
  fields.insert(fields.end(), after.begin(), after.end());
  fields.insert(fields.end(), std::begin(totals), std::end(totals));
  return fields;
}

// The document's own hints come first and the shared ones are appended. Duplicates are not
// removed: a control named in both lists has two entries, its own one ahead of the shared one.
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
