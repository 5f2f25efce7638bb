#pragma once
// The one-page quote document, filled from what the quote editor shows.
#include <QImage>

class Report;
struct DocumentOutputSetup;

// Sets every variable object of the quote template from the editor `frmPreventivi`.
void FillQuoteDocument(Report& report, const QImage& logo);

// The three document windows of the quotes.
extern const DocumentOutputSetup kQuotePrint;
extern const DocumentOutputSetup kQuotePreview;
extern const DocumentOutputSetup kQuotePdf;
