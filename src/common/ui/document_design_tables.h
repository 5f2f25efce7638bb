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
// The thirteen keys of the issuer's section, shared by the editors: the issuer, payment terms,
// bank and VAT rate, which a new document keeps.
extern const RememberedField kDocumentIssuer[13];
extern const DocumentTotalLabels kDocumentTotals;

// Every field of a document but its item rows, in the order of the Enter ring: `before`, the
// issuer and customer blocks up to the customer's tax code, `after`; then the totals and the
// flag box, which the ring does not reach.
std::vector<DocumentField> DocumentFields(std::span<const DocumentField> before,
                                          std::span<const DocumentField> after,
                                          const char* flagCaption);

// `own` followed by the hints every document editor gives alike.
std::vector<CommandHint> DocumentHints(std::span<const CommandHint> own);

// Places the header blocks' fields, as the tables above lay them out.
constexpr int DocumentHeaderRow(int r) { return 6 + r * 38; }

// The number block's date with today's image after it, right of the document's number; below
// them the payment, the bank and the IBAN, each across the block. The customer's references
// stand on the customer block's last row, the editor's dialog button after them.
inline constexpr DocumentPlace kDocumentDatePlace{
    "Data emissione:", 2, 126, DocumentHeaderRow(0), 100, EntryKind::Edit, true};
constexpr DocumentPlace DocumentTermsPlace(const char* caption, int row) {
  return {caption, 2, 8, DocumentHeaderRow(row), 240};
}
inline constexpr DocumentPlace kDocumentReferencesPlace{"Riferimenti:", 1, 8, DocumentHeaderRow(4),
                                                        188};

// The notes, right of the status strip on the bottom line, with the flag box after them.
inline constexpr int kBottomLineCaption = kDocumentStatusStrip.top() + 2;
inline constexpr DocumentPlace kDocumentNotesPlace{"NOTE:", -1, kDocumentStatusStrip.right() + 11,
                                                   kBottomLineCaption, 340};
