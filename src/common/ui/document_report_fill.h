#pragma once
// What a document template (quotes, transport documents) shows of its editor: fixed texts
// joined with the editor's components, the 30 item rows column by column and the totals.
#include <vector>

#include "common/ui/document_output.h"

// The number, date, issuer, customer, payment and notes of a document, its rows and totals,
// then `footer` (a vehicle, a transport block). The number follows `numberPrefix`, which lives
// for the whole run.
std::vector<DocumentFill> DocumentFills(const char* numberPrefix,
                                        const std::vector<DocumentFill>& footer);
