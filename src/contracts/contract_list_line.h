#pragma once
// ContractListLine, the line of one contract in the finder and in the list of contracts to be
// paid: number and date, customer, tax code, rental dates and plate in fixed columns (145
// characters), then the total whole.
#include <vector>

#include "common/list_line.h"

inline std::vector<LineColumn> ContractLineColumns() {
  return {ListText("N. "),       ListColumnJoined("NumContratto Data", 25, " del "),
          ListText("  "),        ListColumn("Cliente", 30),
          ListText("  CF: "),    ListColumn("CodFisc", 16),
          ListText("  DAL: "),   ListColumn("DataInizio", 10),
          ListText("  AL: "),    ListColumn("DataFine", 10),
          ListText("  Targa: "), ListColumn("Targa", 12),
          ListText("  Tot. € "), ListRest("Totale")};
}
