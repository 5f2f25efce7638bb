#pragma once
// PDF files of prepared reports: page content uncompressed, the document information as each
// document names it, the standard fonts in WinAnsiEncoding (not embedded), pictures as JPEG of
// quality 95, no outline and no encryption.
#include <QByteArray>
#include <QString>

struct PreparedReport;

struct PdfInfo {
  QString title;
  QString subject;
  QString author;
  QString creator;
};

// The whole PDF document; empty with the reason in `reason` when it could not be made.
QByteArray PdfDocument(const PreparedReport& report, const PdfInfo& info, QString* reason);
// Writes the document to `path`, replacing any file of that name only once the new one is
// complete. False with the reason when it could not.
bool WritePdf(const PreparedReport& report, const PdfInfo& info, const QString& path,
              QString* reason);
