#pragma once
// FineListLine, the line of one fine in the finder and in the pending list: offence, article,
// customer, report number and date in fixed columns (133 characters), then the outcome whole.
#include <vector>

#include "common/list_line.h"

inline std::vector<LineColumn> FineLineColumns() {
  return {ListColumn("Infrazione", 35),
          ListText("  Art. "),
          ListColumn("Articolo", 15),
          ListText("  Cl. "),
          ListColumn("Cliente", 25),
          ListText("  Verb. n. "),
          ListColumnJoined("NumVerb DataVerb", 25, " del "),
          ListText("  Esito: "),
          ListRest("Esito")};
}
