/*
 * Runs the export as a chain of early exits: a refusal or a failed write returns false, and only
 * the failed write shows a message.
 */
#include "common/ui/rtf_export.h"

#include "common/program_folder.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/message_box.h"

const QString kRtfExportError = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento "
    "non sia già aperto.");

bool ExportRtfDocument(QWidget* asker, const RtfExport& target,
                       const std::function<RtfDocument()>& build) {
  if (!ConfirmBox(asker, target.question)) return false;
  const QString path = ProgramFile(target.fileName);
  // Written whole: a failure leaves the earlier document, if any, as it was.
  if (!WriteRtfDocument(path, build(), nullptr)) {
    PlainMessageBox(asker, kRtfExportError);
    return false;
  }
  if (ConfirmBox(asker, target.doneQuestion))
    TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
  // A No to the opening question still ends here, since the file is already written.
  return true;
}
