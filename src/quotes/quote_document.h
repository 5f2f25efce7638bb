#pragma once
// The one-page quote document, filled from what the quote editor shows.
struct DocumentOutput;
struct DocumentOutputSetup;

// The document, filled from the editor `frmPreventivi`.
extern const DocumentOutput kQuoteDocument;

// The three document windows of the quotes.
extern const DocumentOutputSetup kQuotePrint;
extern const DocumentOutputSetup kQuotePreview;
extern const DocumentOutputSetup kQuotePdf;
