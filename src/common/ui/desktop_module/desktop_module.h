#pragma once
// The desktop module: printing (the print dialog, Qt's printer, the print queues) and the
// reminder sound, whose libraries are large and seldom needed. It is built apart from the
// program and loaded on first use, so that starting the program does not load them. The
// program passes the two pieces of its own that printing needs (the page painter and the PDF
// writer) as a table; the module answers with a table of its services.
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

struct DesktopServices {
  // The print dialog, then the pages chosen there; see PrintWithDialog.
  bool (*printWithDialog)(const PreparedReport& report, QWidget* parent, QString* reason);
  // Plays a sound file while the user goes on working; a file that is missing or cannot be
  // played gives no sound.
  void (*playSound)(const QString& file);
  void (*stopSound)();
};

// The module's entry point, exported as "MoviraDesktopServices".
using DesktopModuleEntry = const DesktopServices* (*)(const PrintHost* host);
inline constexpr const char* kDesktopModuleEntry = "MoviraDesktopServices";
// The module's file, beside the program.
inline constexpr const char* kDesktopModuleName = "movira_desktop";
