/*
 * Describes the columns that the export grid and the spreadsheet file share for issued documents.
 * Two helpers turn a header, widths and a record field into a column, and the public function
 * lists the columns in their final order, taking from its argument the wording that varies between
 * kinds of document.
 */
#include "common/ui/document_export.h"

namespace {

ExportColumn Left(const char* header, int gridWidth, int fileWidth, const char* field,
                  bool editable = false) {
  // The members after editable keep their defaults, so a column with its own file header is not
  // built through this helper.
  return {header, gridWidth, fileWidth, {Named(field)}, editable};
}
// The totals and the VAT rate stand right-aligned in the file.
ExportColumn Right(const char* header, const char* field, int width, bool editable,
                   const char* fileHeader = nullptr) {
  // One width serves both grid and file; the closing true is the right alignment.
  return {header, width, width, {Named(field)}, editable, fileHeader, true};
}

}  // namespace

std::vector<ExportColumn> DocumentExportColumns(const DocumentExportTexts& texts) {
  // Two columns are headed Città, so only the field name tells the issuer's from the customer's.
  // CAP is 100 wide in the grid but 70 in the file.
  return {
      Left(texts.number, 160, 160, "NumFatt"),
      Left("Data emissione", 120, 120, "Data"),
      Left("Ditta emittente", 250, 250, "Ditta"),
      Left("Città", 250, 250, "CittaDitta"),
      Left("Partita IVA", 150, 150, "IvaDitta"),
      Left("Codice fiscale", 150, 150, "CodFiscDitta"),
      {"Cognome e nome o ragione sociale Cliente",
       250,
       250,
       {Named("Cliente")},
       false,
       "Cognome e nome Cliente"},
      Left("Via e numero civico", 250, 250, "ViaCliente"),
      Left("CAP", 100, 70, "CapCliente"),
      Left("Città", 250, 250, "CittaCliente"),
      Left("Prov.", 50, 50, "ProvCliente"),
      Left("Partita IVA Cliente", 150, 150, "IvaCliente"),
      Left("Codice fiscale Cliente", 150, 150, "CodFiscCliente"),
      Left("Riferimenti", 250, 250, "Riferimenti"),
      Left("Pagamento", 250, 250, "Pagamento"),
      Left("Banca d'appoggio", 250, 250, "Banca"),
      Left("IBAN", 250, 250, "Iban"),
      Right("Totale imponibile", "TotImponibile", 150, false),
      Right("% IVA", "PercIva", 100, false),
      Right("Totale imposta", "TotImposta", 150, true),
      Right("Totale IVA inclusa", "TotIva", 150, true),
      Right("Totale esente", "TotEsente", 150, true),
      Right(texts.total, "TotFattura", 150, true, texts.totalInFile),
      Left("Note", 350, 350, "Note", true),
      Left(texts.flag, 100, 100, "Saldata", true),
  };
}
