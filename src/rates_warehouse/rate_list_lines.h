#pragma once
// The rates' result lines: the finder's line (code, rate type, description, vehicle, class,
// seats in fixed columns, 144 characters, then the unit amount whole) and the price list's
// (list description, rate type, vehicle, class, seats, 144 characters, then the list price).
#include <vector>

#include "common/list_line.h"

inline std::vector<LineColumn> RateListLine() {
  return {ListColumn("Codice", 20),
          ListText("  Tariffa "),
          ListColumn("Tariffa", 14),
          ListText("  "),
          ListColumn("Descrizione", 35),
          ListText("  "),
          ListColumn("Veicolo", 25),
          ListText("  Cl. "),
          ListColumn("Classe", 12),
          ListText("  Posti: "),
          ListColumn("Posti", 5),
          ListText("  € "),
          ListRest("Importo")};
}

inline std::vector<LineColumn> PriceListLine() {
  return {ListColumn("DescList", 55), ListText("  Tariffa "),
          ListColumn("Tariffa", 14),  ListText("  "),
          ListColumn("Veicolo", 20),  ListText("  Cl. "),
          ListColumn("Classe", 12),   ListText("  Posti: "),
          ListColumn("Posti", 4),     ListText("  Prezzo: € "),
          ListRest("PrezzoList")};
}
