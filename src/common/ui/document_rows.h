#pragma once
// The 30 item rows of a document editor (quotes, transport documents), five to a page on six
// stacked pages with arrows between them, all built from one row table: each row's quantity,
// code, description, price and discount fields with their rules, the amount label, the exempt
// box and the article import image. A key in a number field blanks the row's amount and the
// totals, which only the computation fills again.
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "common/document_computation.h"
#include "common/ui/record_editor.h"

class QLabel;
class QRect;
class QWidget;

inline constexpr int kDocumentRows = 30;
inline constexpr int kRowsPerPage = 5;
inline constexpr int kRowPages = kDocumentRows / kRowsPerPage;

// A row component's name: `prefix` followed by the two-digit row number ("txtQuant07").
// The text lives for the whole run.
const char* RowComponent(const char* prefix, int row);

// The five total labels, in the order the computation writes them: taxable, VAT, VAT
// included, exempt, grand total.
struct DocumentTotalLabels {
  const char* names[5];
};

struct DocumentRowsSetup {
  DocumentTotalLabels totals;
  QLabel* panInfo = nullptr;
  // The article import of a row (1-based); nothing when empty.
  std::function<void(int row)> importArticle;
};

// Builds pages `from` to `to` (1-based) on `panel` at `area`; page 1 starts visible, the
// others hidden. Build page 1 where it comes in the tab order and pages 2 to 6 last.
void BuildRowPages(QWidget* window, QWidget* panel, const QRect& area, int from, int to,
                   const DocumentRowsSetup& setup);

// Shows page `page` (1-based) alone; with `focusFirstRow` the focus goes to its first quantity.
void ShowRowPage(QWidget* window, int page, bool focusFirstRow);
// The page in view, 1-based.
int VisibleRowPage(const QWidget* window);

// The record fields of the rows and their components: `Quant`, `Codice`, `Desc`, `Prezzo`,
// `PercSconto`, `Importo`, `Es`, 30 of each.
std::span<const FieldBinding> RowBindings();

// The computation's texts from the window and back; `vatRate` names the rate field.
DocumentTexts ReadDocumentTexts(QWidget* window, const char* vatRate,
                                const DocumentTotalLabels& totals);
void WriteDocumentTexts(QWidget* window, const char* vatRate, const DocumentTotalLabels& totals,
                        const DocumentTexts& texts);
