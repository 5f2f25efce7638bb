#include "contracts/frm_stampa_contratto_nsc.h"

#include <QPushButton>

#include "common/text.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/document_dialog.h"
#include "common/ui/field_rules.h"
#include "common/ui/record_card_print.h"
#include "common/ui/rtf_export.h"
#include "contracts/contract_record.h"
#include "contracts/contract_rtf.h"

TfrmStampaContrattoNSC::TfrmStampaContrattoNSC(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmStampaContrattoNSC"),
                     QStringLiteral(" Esporta e stampa contratto N.S.C.")) {
  ShapeDocumentDialog(this, 388, 292);
  MakeTitlePanel(this, QStringLiteral("imgEsporta01"), QRect(28, 20, 332, 194),
                 QStringLiteral("cmd_word"), QStringLiteral("Contratto N.S.C. in formato RTF"),
                 QStringLiteral("Il pulsante sottostante esporta il contratto di autonoleggio "
                                "senza conducente in un documento in formato RTF.\n\nIl testo del "
                                "documento potrà poi essere modificato con un programma di "
                                "videoscrittura prima della stampa su carta."));
  QPushButton* btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"),
                                             QStringLiteral("Annulla"), 28, 236, 150, 34);
  QPushButton* btnStampa = MakeDialogButton(this, QStringLiteral("btnStampa"),
                                            QStringLiteral("Esporta e stampa"), 210, 236, 150, 34);
  setTabOrder(btnAnnulla, btnStampa);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaContrattoNSC::btnAnnullaClick);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaContrattoNSC::btnStampaClick);
}

void TfrmStampaContrattoNSC::btnStampaClick() {
  if (Trim(lblMemory()->text()) != QLatin1String("contrattinsc")) return;
  ExportContractRtf();
  close();
}

void TfrmStampaContrattoNSC::btnAnnullaClick() { close(); }

void ExportContractRtf() {
  QWidget* editor = FindModuleWindow(QString::fromUtf8(kContractEditor));
  if (!editor) return;
  // The field being typed in is written as it will be stored.
  ApplyFocusedExitRule(editor);
  ExportRtfDocument(
      {QStringLiteral("Contratto_NSC.rtf"),
       QStringLiteral("Questa procedura esporterà il testo del contratto di autonoleggio senza "
                      "conducente in un documento in formato RTF.\r\n\r\nSi conferma la "
                      "creazione del file?"),
       QStringLiteral("Il file del contratto N.S.C. è stato creato con successo.\r\n\r\nSi vuole "
                      "aprire il documento?")},
      [editor] {
        return ContractRtf([editor](const char* component) {
          return Trim(ComponentText(editor, QString::fromUtf8(component)));
        });
      });
}
