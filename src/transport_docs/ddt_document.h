#pragma once
// The one-page transport document, filled from what the editor shows.
#include <QImage>

class Report;
struct DocumentOutputSetup;

// Sets every variable object of the transport-document template from the editor `frmDDT`.
void FillDdtDocument(Report& report, const QImage& logo);

// The three document windows of the transport documents.
extern const DocumentOutputSetup kDdtPrint;
extern const DocumentOutputSetup kDdtPreview;
extern const DocumentOutputSetup kDdtPdf;
