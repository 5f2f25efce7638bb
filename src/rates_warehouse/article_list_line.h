#pragma once
// The warehouse's result lines. The finder's and the below-minimum list's line: code, make and
// model, cost and stock in fixed columns (125 characters), then the notes whole. The
// inventory's line: code, description, cost and stock in fixed columns, then the value whole.
#include <vector>

#include "common/list_line.h"

inline std::vector<LineColumn> ArticleListLine() {
  return {ListColumn("Codice", 30),   ListText("  "),          ListColumn("Marca Modello", 40),
          ListText("  Costo: "),      ListColumn("Costo", 12), ListText("  Giacenza: "),
          ListColumn("Giacenza", 12), ListText("  Note: "),    ListRest("Note")};
}

inline std::vector<LineColumn> InventoryListLine() {
  return {ListColumn("Codice", 30),   ListText("  "),           ListColumn("Descrizione", 50),
          ListText("  Costo: € "),    ListColumn("Costo", 12),  ListText("  Giacenza: "),
          ListColumn("Giacenza", 12), ListText("  Valore: € "), ListRest("Valore")};
}

// The article import's line: code, description and price in fixed columns, then the stock
// whole.
inline std::vector<LineColumn> ArticleImportLine() {
  return {ListColumn("Codice", 30), ListText("  "),           ListColumn("Descrizione", 45),
          ListText("  Prezzo: "),   ListColumn("Prezzo", 15), ListText("  Giacenza: "),
          ListRest("Giacenza")};
}
