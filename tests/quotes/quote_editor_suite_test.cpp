// The quote editor, on the year its sub-menu opened, through the commands every editor shares.
#include "quote_window.h"
#include "quotes/quote_record.h"
#include "support/numbering_suite.h"

// Runs the shared editor, euro sign and numbering suites on the quote window by giving them its
// name, its archive, its record size and its record layout.
inline constexpr char kQuoteWindow[] = "frmPreventivi";
inline constexpr char kQuoteArchive[] = "2026.pre";
struct QuoteEditorTraits : DocumentEditorTraits<kQuoteWindow, kQuoteArchive, kQuoteRecordSize> {
  static constexpr const RecordLayout* kLayout = &TPreventivoRecord;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, EditorSuite, QuoteEditorTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, EuroSignSuite, QuoteEditorTraits);

// A named array, because a string literal cannot be a template argument.
inline constexpr char kQuoteNumbering[] = "Numerazione Preventivi";
using QuoteNumberingTraits =
    DocumentNumberingTraits<QuoteEditorTraits, &TPreventivoRecord, kQuoteNumbering>;
INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, NumberingSuite, QuoteNumberingTraits);
