#pragma once
// The vehicles' result line, in the finder and in the list of available vehicles: make and
// model, plate, owner or person in charge and phone in fixed columns (102 characters), then
// the notes whole.
#include <vector>

#include "common/list_line.h"

inline std::vector<LineColumn> VehicleListLine() {
  return {ListColumn("Marca Modello", 30),
          ListText("  Targa: "),
          ListColumn("Targa", 12),
          ListText("  "),
          ListColumn("Conducente", 25),
          ListText("  Tel. "),
          ListColumn("Recapito", 15),
          ListText("  "),
          ListRest("Note")};
}
