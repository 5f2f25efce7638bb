#pragma once
// The customers' result line: surname and name, phone, tax code and licence type in fixed
// columns (99 characters), then one last column whole: the notes in the finder, the pending
// issues in the call-back list.
#include <vector>

#include "common/list_line.h"

inline std::vector<LineColumn> CustomerLineColumns(const char* lastField) {
  return {ListColumn("Cognome Nome", 30),
          ListText("  Tel. "),
          ListColumn("Recapito", 16),
          ListText("  C.F. "),
          ListColumn("CodFisc", 16),
          ListText("  Patente: "),
          ListColumn("TipoPat", 10),
          ListText("  "),
          ListRest(lastField)};
}
