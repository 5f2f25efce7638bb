#pragma once
// What the print module and the program hand each other. The module is built apart from the
// program, so the program passes the two pieces of its own that printing needs (the page
// painter and the PDF writer) as a table, and the module answers with one entry point.
#include <QByteArray>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;
struct PdfInfo;
struct PreparedPage;
struct PreparedReport;

struct PrintHost {
  void (*paintPage)(QPainter& painter, const PreparedPage& page, const QRectF& target);
  QByteArray (*pdfDocument)(const PreparedReport& report, const PdfInfo& info, QString* reason);
};

// The module's entry point, exported as "MoviraPrintWithDialog".
using PrintEntry = bool (*)(const PrintHost* host, const PreparedReport& report, QWidget* parent,
                            QString* reason);
inline constexpr const char* kPrintEntryName = "MoviraPrintWithDialog";
// The module's file, beside the program.
inline constexpr const char* kPrintModuleName = "movira_print";
