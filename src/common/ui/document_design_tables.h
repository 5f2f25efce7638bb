#pragma once
// The parts of a document editor's design that quotes and transport documents share: the three
// header blocks and their fields, the command strip, the images beside the fields, the issuer
// remembered in the settings, what a new document keeps and the common hints. Each editor adds
// its own names and texts.
#include <span>
#include <vector>

#include "common/ui/document_editor_frame.h"

extern const DocumentBlock kDocumentBlocks[3];
extern const CardButton kDocumentButtons[8];
extern const DocumentCommand kDocumentCommands[16];
// The thirteen keys of the issuer's section, shared by the editors.
extern const RememberedField kDocumentIssuer[13];
// A new document keeps the issuer, payment terms, bank and VAT rate.
extern const char* const kDocumentKeepOnClear[13];
extern const DocumentTotalLabels kDocumentTotals;

// The header fields in the tab order: issuer, customer and number blocks, then the notes and
// the flag box after the totals.
std::vector<DocumentHeaderField> DocumentHeader(const char* numberCaption, const char* flagCaption);

// Every stored component but the rows, in record order: the header's, then `between` (the
// editor's own hidden labels), then the totals, the notes and the flag.
std::vector<FieldBinding> DocumentFields(std::span<const FieldBinding> between);

// The header's rules in the order of the Enter ring: `before`, the issuer and customer blocks
// up to the customer's tax code, then `after`.
std::vector<FieldRule> DocumentRules(std::span<const FieldRule> before,
                                     std::span<const FieldRule> after);

// `own` followed by the hints every document editor gives alike.
std::vector<CommandHint> DocumentHints(std::span<const CommandHint> own);

// Places the header blocks' fields, as the tables above lay them out.
constexpr int DocumentHeaderRow(int r) { return 6 + r * 38; }
