/*
 * Lists which boxes of a document template are filled and from which editor components.
 * DocumentFills joins the heading fields, the item rows, the totals and the caller's footer into
 * one vector, which FillDocument later walks in order. Row names come from RowComponent, so
 * template and editor must name their row parts alike.
 */
#include "common/ui/document_report_fill.h"

#include "common/ui/document_rows.h"

namespace {

// The exempt check box of a row is not among the printed columns.
const char* const kRowColumns[] = {"txtQuant",  "txtCodice",     "txtDesc",
                                   "txtPrezzo", "txtPercSconto", "txtImporto"};
const char* const kTotals[] = {"txtTotImponibile", "txtPercIva",   "txtTotImposta",
                               "txtTotIva",        "txtTotEsente", "txtTotFattura"};

}  // namespace

// With 30 rows the list holds 18 heading fills, 180 row fills (6 columns by 30) and 6 totals
// before the footer.
std::vector<DocumentFill> DocumentFills(const char* numberPrefix,
                                        const std::vector<DocumentFill>& footer) {
  // The customer's tax code and VAT number carry a third member, onlyWith, so their labels vanish
  // with an empty field; the issuer's labels have no such condition.
  std::vector<DocumentFill> fills = {
      {"txtNumFatt", {Fixed(numberPrefix), Named("txtNumFatt")}},
      {"txtData", {Fixed("Data emissione:  "), Named("txtData")}},
      {"txtDitta", {Named("txtDitta")}},
      {"txtViaDitta", {Named("txtViaDitta")}},
      {"txtCittaDitta",
       {Named("txtCapDitta"), Fixed(" "), Named("txtCittaDitta"), Fixed(" "),
        Named("txtProvDitta")}},
      {"txtIvaDitta",
       {Fixed("P.IVA: "), Named("txtIvaDitta"), Fixed("  C.F. "), Named("txtCodFiscDitta")}},
      {"txtLibero01", {Named("txtLibero01")}},
      {"txtLibero02", {Named("txtLibero02")}},
      {"txtCliente", {Named("txtCliente")}},
      {"txtViaCliente", {Named("txtViaCliente")}},
      {"txtCittaCliente",
       {Named("txtCapCliente"), Fixed(" "), Named("txtCittaCliente"), Fixed(" "),
        Named("txtProvCliente")}},
      {"txtCodFiscCliente", {Fixed("C.F. "), Named("txtCodFiscCliente")}, "txtCodFiscCliente"},
      {"txtIvaCliente", {Fixed("P.IVA: "), Named("txtIvaCliente")}, "txtIvaCliente"},
      {"txtRiferimenti", {Named("txtRiferimenti")}},
      {"txtPagamento", {Fixed("Pagamento: "), Named("txtPagamento")}},
      {"txtBanca", {Fixed("Banca d'appoggio: "), Named("txtBanca")}},
      {"txtIban", {Fixed("IBAN: "), Named("txtIban")}},
      {"txtNote", {Fixed("Note: "), Named("txtNote")}},
  };
  for (const char* column : kRowColumns)
    for (int row = 1; row <= kDocumentRows; ++row)
      fills.push_back(SameNameFill(RowComponent(column, row)));
  for (const char* total : kTotals) fills.push_back(SameNameFill(total));
  // Coming last, a footer fill for a box already listed above replaces that box's text.
  fills.insert(fills.end(), footer.begin(), footer.end());
  return fills;
}
