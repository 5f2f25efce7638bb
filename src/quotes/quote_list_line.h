#pragma once
// The quotes' result line (the finder and the pending list).
#include "common/document_list_line.h"

inline std::vector<LineColumn> QuoteListLine() { return DocumentListLine("Prev. n. "); }
