#pragma once
// ContractListLine, the line of one contract in the finder and in the list of contracts to be
// paid: number and date, customer, tax code, rental dates and plate in fixed columns (145
// characters), then the total whole.
#include <vector>

#include "common/list_line.h"
#include "common/ui/result_list_window.h"

inline std::vector<LineColumn> ContractLineColumns() {
  return {ListText("N. "),       ListColumnJoined("NumContratto Data", 25, " del "),
          ListText("  "),        ListColumn("Cliente", 30),
          ListText("  CF: "),    ListColumn("CodFisc", 16),
          ListText("  DAL: "),   ListColumn("DataInizio", 10),
          ListText("  AL: "),    ListColumn("DataFine", 10),
          ListText("  Targa: "), ListColumn("Targa", 12),
          ListText("  Tot. € "), ListRest("Totale")};
}

// The ten criteria of a contract search (the finder, the fine's contract import), in the order
// of their Enter ring, in five rows of two. The highlight frames keep the numbers they were
// drawn with.
inline std::vector<FinderCriterion> ContractCriteria() {
  using enum CriterionColumn;
  return {
      {"txtNumContratto", "Contratto n.", "NumContratto", "effCampo01", {1, Left}},
      {"txtData", "Data stipula:", "Data", "effCampo02", {1, Right}},
      {"txtCliente", "Cognome e nome cliente:", "Cliente", "effCampo09", {2, Left}},
      {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCampo10", {2, Right}},
      {"txtConducente", "Conducente supplementare:", "Conducente", "effCampo05", {3, Left}},
      {"txtTariffa", "Tipologia tariffa:", "Tariffa", "effCampo06", {3, Right}},
      {"txtMarca", "Marca e modello veicolo:", "Marca", "effCampo07", {4, Left}},
      {"txtTarga", "Targa:", "Targa", "effCampo08", {4, Right}},
      {"txtDifetti", "Difetti veicolo al rientro:", "Difetti", "effCampo03", {5, Left}},
      {"txtNote", "Note:", "Note", "effCampo04", {5, Right}},
  };
}
