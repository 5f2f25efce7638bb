#pragma once
// The result line of an issued document (quotes, transport documents) in the finders and the
// flagged lists: `prefix`, number and date, customer, VAT number and references in fixed
// columns (140 characters), then the document's total whole.
#include <vector>

#include "common/list_line.h"

inline std::vector<LineColumn> DocumentListLine(const char* prefix) {
  return {ListText(prefix),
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
