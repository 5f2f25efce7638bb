/*
 * The window is a described RtfExportWindow whose export action is a free function. That function
 * finds the open contract editor, settles the field still being edited, and passes
 * ExportRtfDocument the texts and a callback that builds the document from the editor's fields.
 */
#include "contracts/frm_stampa_contratto_nsc.h"

#include "common/text.h"
#include "common/ui/field_rules.h"
#include "common/ui/record_card_print.h"
#include "common/ui/rtf_export.h"
#include "contracts/contract_record.h"
#include "contracts/contract_rtf.h"

namespace {
const RtfExportWindowSetup kSetup{
    .objectName = "frmStampaContrattoNSC",
    .caption = " Esporta e stampa contratto N.S.C.",
    .panel = "imgEsporta01",
    .icon = "titolo_rtf",
    .heading = "Contratto N.S.C. in formato RTF",
    .explanation =
        "Il pulsante sottostante esporta il contratto di autonoleggio senza conducente "
        "in un documento in formato RTF.\n\nIl testo del documento potrà poi essere "
        "modificato con un programma di videoscrittura prima della stampa su carta.",
    .tag = "contrattinsc",
    .exportDocument = &ExportContractRtf,
};
}  // namespace

TfrmStampaContrattoNSC::TfrmStampaContrattoNSC(QWidget* owner) : RtfExportWindow(owner, kSetup) {}

// Does nothing, and shows no message, when no contract editor is found. The exit rule changes the
// editor before the confirmation text is handed on, so that change stays even if the user
// declines.
void ExportContractRtf(QWidget* asker) {
  QWidget* editor = FindModuleWindow(QString::fromUtf8(kContractEditor));
  if (!editor) return;
  // The field being typed in is written as it will be stored.
  ApplyFocusedExitRule(editor);
  ExportRtfDocument(
      asker,
      {QStringLiteral("Contratto_NSC.rtf"),
       QStringLiteral("Questa procedura esporterà il testo del contratto di autonoleggio senza "
                      "conducente in un documento in formato RTF.\r\n\r\nSi conferma la "
                      "creazione del file?"),
       QStringLiteral("Il file del contratto N.S.C. è stato creato con successo.\r\n\r\nSi vuole "
                      "aprire il documento?")},
      [editor] {
        // Values are read by component name when the document is built, and trimmed, so " Roma "
        // is written as "Roma". The callback holds a plain pointer, so the editor must still exist
        // when it runs.
        return ContractRtf([editor](const char* component) {
          return Trim(ComponentText(editor, QString::fromUtf8(component)));
        });
      });
}
