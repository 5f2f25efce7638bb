/*
 * Exports the appeal letter for the fine on screen. The window is a constant setup whose action is
 * ExportAppealRtf; that passes the file name, the two questions and a letter-building function to
 * the shared export. AppealLetter then asks EditorValue for each field, so the text comes from the
 * open editor and not from the archive.
 */
#include "fines/frm_stampa_ricorso.h"

#include "common/text.h"
#include "common/ui/record_card_print.h"
#include "common/ui/rtf_export.h"
#include "fines/appeal_letter.h"
#include "fines/fine_record.h"

namespace {

const QString kLetterFile = QStringLiteral("Ricorso_contro_Multa.rtf");

// The text of the fine editor's component for a record field, trimmed.
QString EditorValue(const char* field) {
  // "Targa" is read from txtTarga. This relies on the editor naming its components "txt" plus the
  // record field; chkSospeso breaks that rule and could not be read this way.
  return Trim(ComponentText(FindModuleWindow(QString::fromUtf8(kFineEditor)),
                            QStringLiteral("txt") + QString::fromUtf8(field)));
}

const RtfExportWindowSetup kSetup{
    .objectName = "frmStampaRicorso",
    .caption = " Esporta e stampa ricorso contro multa",
    .panel = "imgStampa",
    .icon = "titolo_rtf",
    .heading = "Ricorso contro multa in formato RTF",
    .explanation =
        "Il pulsante sottostante esporta il ricorso contro la multa in un documento in "
        "formato RTF.\n\nIl testo del documento potrà poi essere modificato con un "
        "programma di videoscrittura prima della stampa su carta.",
    .tag = "multe",
    .exportDocument = &ExportAppealRtf,
};
}  // namespace

TfrmStampaRicorso::TfrmStampaRicorso(QWidget* owner) : RtfExportWindow(owner, kSetup) {}

void ExportAppealRtf(QWidget* asker) {
  // The letter is passed as a function, so the fields are read when the export calls it and not
  // while the arguments are prepared.
  ExportRtfDocument(
      asker,
      {kLetterFile,
       QStringLiteral("Questa procedura esporterà il testo del ricorso in un documento in "
                      "formato RTF.\r\n\r\nSi conferma la creazione del file?"),
       QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole "
                      "aprire il documento?")},
      [] { return AppealLetter(&EditorValue); });
}
