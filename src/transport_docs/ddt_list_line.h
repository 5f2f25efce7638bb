#pragma once
// The transport documents' result line (the finder and the undelivered list).
#include "common/document_list_line.h"

inline std::vector<LineColumn> DdtListLine() { return DocumentListLine("DDT n. "); }
