#include "common/ui/document_lists.h"

std::vector<FinderCriterion> DocumentFinderCriteria(const char* numberTitle) {
  return {
      {"txtNumFatt", numberTitle, "NumFatt"},
      {"txtData", "Data emissione (gg/mm/aaaa):", "Data"},
      {"txtCliente", "Cliente:", "Cliente"},
      {"txtViaCliente", "Via e numero civico:", "ViaCliente"},
      {"txtCittaCliente", "Città:", "CittaCliente"},
      {"txtPagamento", "Pagamento:", "Pagamento"},
      {"txtIvaCliente", "Partita IVA:", "IvaCliente"},
      {"txtCodFiscCliente", "Codice fiscale:", "CodFiscCliente"},
      {"txtRiferimenti", "Riferimenti:", "Riferimenti"},
      {"txtNote", "Note:", "Note"},
  };
}
