#pragma once
// The endings of a filled report, through the desktop seam: print, preview and PDF file. Each
// shows its own failure in an ErrorBox with the reason and returns false; the window that asked
// stays as it was.
#include <QString>
#include <QStringList>

#include "common/pdf_writer.h"

class QListView;
class QWidget;
class Report;

QString PrintFailureMessage(const QString& reason);
QString PreviewFailureMessage(const QString& reason);
QString PdfFailureMessage(const QString& reason);

// Prepares the report afresh and hands it to the print dialog, over the window that asks.
bool PrintReport(QWidget* asker, const Report& report);
// The same without a message of its own: false with the reason, for the window that reports a
// failed print in its own words.
bool PrintReportQuietly(QWidget* asker, const Report& report, QString* reason);
// Prepares the report afresh and shows it in the preview window.
bool PreviewReport(QWidget* asker, const Report& report);

struct PdfExport {
  QString fileName;  // in the program's folder; an existing file is replaced
  PdfInfo info;
  QString doneQuestion;  // asked once the file is written; unless the answer is No, the path
                         // in double quotes goes to `open`
  void (*open)(const QString& target) = nullptr;
};
inline const QString kCardPdfDoneQuestion = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
    "Si vuole aprire il file?");

// Prepares the report afresh and writes it to the program's folder without any dialog.
// `accepted`, when given, tells whether the user let the file open (any answer but No).
bool ExportReportPdf(QWidget* asker, const Report& report, const PdfExport& target,
                     bool* accepted = nullptr);

// The printout of a result list, "Riepilogo dati": the title and every line of the list in
// order, straight to the print dialog without a preview.
bool PrintList(QWidget* asker, const QStringList& lines, const QString& title);
// The list's lines are the texts of its model's rows (a QListWidget's items); its window asks.
bool PrintList(QListView* list, const QString& title);
