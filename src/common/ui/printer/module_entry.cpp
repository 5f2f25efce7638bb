// The print module's side of the table the program hands it: the painter and the PDF writer
// the printing code calls are the program's own, reached through the table.
#include "common/pdf_writer.h"
#include "common/ui/printer/print_host.h"
#include "common/ui/printer/report_printer.h"
#include "common/ui/report_painter.h"

namespace {
const PrintHost* host = nullptr;
}

void PaintReportPage(QPainter& painter, const PreparedPage& page, const QRectF& target) {
  host->paintPage(painter, page, target);
}

QByteArray PdfDocument(const PreparedReport& report, const PdfInfo& info, QString* reason) {
  return host->pdfDocument(report, info, reason);
}

extern "C" Q_DECL_EXPORT bool MoviraPrintWithDialog(const PrintHost* table,
                                                    const PreparedReport& report,
                                                    QWidget* parent, QString* reason) {
  host = table;
  return PrintReportWithDialog(report, parent, reason);
}
