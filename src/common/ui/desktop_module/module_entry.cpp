// The module's side of the tables: the painter and the PDF writer the printing code calls are
// the program's own, reached through the host table.
#include "common/pdf_writer.h"
#include "common/ui/desktop_module/desktop_module.h"
#include "common/ui/desktop_module/report_printer.h"
#include "common/ui/desktop_module/sound_player.h"
#include "common/ui/report_painter.h"

namespace {
const PrintHost* host = nullptr;
const DesktopServices services{&PrintReportWithDialog, &PlaySoundFile, &StopSound};
}  // namespace

void PaintReportPage(QPainter& painter, const PreparedPage& page, const QRectF& target) {
  host->paintPage(painter, page, target);
}

QByteArray PdfDocument(const PreparedReport& report, const PdfInfo& info, QString* reason) {
  return host->pdfDocument(report, info, reason);
}

extern "C" Q_DECL_EXPORT const DesktopServices* MoviraDesktopServices(const PrintHost* table) {
  host = table;
  return &services;
}
