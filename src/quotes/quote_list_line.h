#pragma once
// The quotes' result line (the finder and the pending list): number and date, customer, VAT
// number and references in fixed columns (140 characters), then the quote's total whole.
#include <vector>

#include "common/list_line.h"

inline std::vector<LineColumn> QuoteListLine() {
  return {ListText("Prev. n. "),
          ListColumnJoined("NumFatt Data", 25, " del "),
          ListText("  "),
          ListColumn("Cliente", 35),
          ListText("  P.I. "),
          ListColumn("IvaCliente", 11),
          ListText("  Rif. "),
          ListColumn("Riferimenti", 35),
          ListText("  Tot. \u20AC "),
          ListRest("TotFattura")};
}
