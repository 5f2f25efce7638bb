#pragma once
// The spreadsheet columns of the issued documents (quotes, transport documents): issuer,
// customer, payment and totals of each document. The totals from the tax on, the notes and the
// flag may be edited in the grid before exporting.
#include <vector>

#include "common/ui/export_window.h"

struct DocumentExportTexts {
  const char* number;       // the number's header
  const char* total;        // the grand total's grid header
  const char* totalInFile;  // and its file header, nullptr when the same
  const char* flag;         // the flag's header
};

std::vector<ExportColumn> DocumentExportColumns(const DocumentExportTexts& texts);
