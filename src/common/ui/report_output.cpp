/*
 * Takes a filled report to one of its endings: print and preview go through the current desktop,
 * while a PDF is written straight to disk. An invalid report is not prepared at all, and the
 * preset reason, the missing template, then goes into the failure message. A result list is first
 * turned into a report of its own and takes the same print path.
 */
#include "common/ui/report_output.h"

#include <QAbstractItemModel>
#include <QListView>

#include "common/program_folder.h"
#include "common/report.h"
#include "common/report_documents.h"
#include "common/ui/desktop.h"
#include "common/ui/message_box.h"

namespace {

const QString kMissingTemplate = QStringLiteral("il modello di stampa non è disponibile.");

QString WithReason(const QString& message, const QString& reason) {
  return message + QStringLiteral("\r\n\r\nMotivo: ") + reason;
}

}  // namespace

QString PrintFailureMessage(const QString& reason) {
  return WithReason(QStringLiteral("Attenzione: la stampa non è andata a buon fine."), reason);
}

QString PreviewFailureMessage(const QString& reason) {
  return WithReason(
      QStringLiteral("Attenzione: non è stato possibile visualizzare l'anteprima di stampa."),
      reason);
}

QString PdfFailureMessage(const QString& reason) {
  return WithReason(QStringLiteral("Attenzione: non è stato possibile creare il file PDF."),
                    reason);
}

bool PrintReport(QWidget* asker, const Report& report) {
  QString reason = kMissingTemplate;
  if (report.isValid() && CurrentDesktop().printReport(asker, report.prepare(), &reason))
    return true;
  ErrorBox(asker, PrintFailureMessage(reason));
  return false;
}

// `reason` must not be null, as it is written before the report is checked. The preset text may
// still be there after a successful print, so it has a meaning only when the result is false.
bool PrintReportQuietly(QWidget* asker, const Report& report, QString* reason) {
  *reason = kMissingTemplate;
  return report.isValid() && CurrentDesktop().printReport(asker, report.prepare(), reason);
}

bool PreviewReport(QWidget* asker, const Report& report) {
  QString reason = kMissingTemplate;
  if (report.isValid() && CurrentDesktop().previewReport(asker, report.prepare(), &reason))
    return true;
  ErrorBox(asker, PreviewFailureMessage(reason));
  return false;
}

// The result tells whether the file was written, not whether it was opened: an answer of No still
// gives true. On a failure `accepted` keeps what the caller put in it.
bool ExportReportPdf(QWidget* asker, const Report& report, const PdfExport& target,
                     bool* accepted) {
  const QString path = ProgramFile(target.fileName);
  QString reason = kMissingTemplate;
  if (!report.isValid() || !WritePdf(report.prepare(), target.info, path, &reason)) {
    ErrorBox(asker, PdfFailureMessage(reason));
    return false;
  }
  const bool open = ConfirmBox(asker, target.doneQuestion);
  if (accepted) *accepted = open;
  if (open && target.open) target.open(QLatin1Char('"') + path + QLatin1Char('"'));
  return true;
}

bool PrintList(QWidget* asker, const QStringList& lines, const QString& title) {
  return PrintReport(asker, ListReport(title, lines));
}

bool PrintList(QListView* list, const QString& title) {
  QStringList lines;
  const QAbstractItemModel* model = list->model();
  // A view without a model gives no lines, and the print step still runs with the title.
  for (int row = 0; model && row < model->rowCount(); ++row)
    lines.append(model->index(row, list->modelColumn()).data().toString());
  return PrintList(list, lines, title);
}
