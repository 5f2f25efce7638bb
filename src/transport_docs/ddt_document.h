#pragma once
// The one-page transport document, filled from what the editor shows.
struct DocumentOutput;
struct DocumentOutputSetup;

// The document, filled from the editor `frmDDT`.
extern const DocumentOutput kDdtDocument;

// The three document windows of the transport documents.
extern const DocumentOutputSetup kDdtPrint;
extern const DocumentOutputSetup kDdtPreview;
extern const DocumentOutputSetup kDdtPdf;
