/*
 * Builds the search criteria shared by the finders of issued documents, pairing each input field
 * with its caption, record field and place in a two-column form.
 */
#include "common/ui/document_lists.h"

std::vector<FinderCriterion> DocumentFinderCriteria(const char* numberTitle) {
  using enum CriterionColumn;
  // After {5, Left} the list goes on at {1, Right}: an entry's position here and its place on the
  // form have to change together.
  return {
      {"txtNumFatt", numberTitle, "NumFatt", nullptr, {1, Left}},
      {"txtData", "Data emissione (gg/mm/aaaa):", "Data", nullptr, {2, Left}},
      {"txtCliente", "Cliente:", "Cliente", nullptr, {3, Left}},
      {"txtViaCliente", "Via e numero civico:", "ViaCliente", nullptr, {4, Left}},
      {"txtCittaCliente", "Città:", "CittaCliente", nullptr, {5, Left}},
      {"txtPagamento", "Pagamento:", "Pagamento", nullptr, {1, Right}},
      {"txtIvaCliente", "Partita IVA:", "IvaCliente", nullptr, {2, Right}},
      {"txtCodFiscCliente", "Codice fiscale:", "CodFiscCliente", nullptr, {3, Right}},
      {"txtRiferimenti", "Riferimenti:", "Riferimenti", nullptr, {4, Right}},
      {"txtNote", "Note:", "Note", nullptr, {5, Right}},
  };
}
