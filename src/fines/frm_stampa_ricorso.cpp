#include "fines/frm_stampa_ricorso.h"

#include <QPushButton>

#include "common/text.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/format_settings.h"
#include "common/ui/module_frame.h"
#include "common/ui/record_card_print.h"
#include "common/ui/rtf_export.h"
#include "fines/appeal_letter.h"
#include "fines/fine_record.h"

namespace {

const QString kLetterFile = QStringLiteral("Ricorso_contro_Multa.rtf");

// The text of the fine editor's component for a record field, trimmed.
QString EditorValue(const char* field) {
  return Trim(ComponentText(FindModuleWindow(QString::fromUtf8(kFineEditor)),
                            QStringLiteral("txt") + QString::fromUtf8(field)));
}
}  // namespace

TfrmStampaRicorso::TfrmStampaRicorso(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmStampaRicorso"),
                     QStringLiteral(" Esporta e stampa ricorso contro multa")) {
  ApplyFormatSettings();
  FixClientSize(this, 380, 150);
  MakePicture(this, QStringLiteral("imgStampa"), PicturePath(QStringLiteral("cmd_ricorso")), 117,
              24, 146, 38);
  QPushButton* btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"),
                                             QStringLiteral("Annulla"), 24, 90, 150, 34);
  QPushButton* btnStampa = MakeDialogButton(this, QStringLiteral("btnStampa"),
                                            QStringLiteral("Esporta e stampa"), 206, 90, 150, 34);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaRicorso::btnAnnullaClick);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaRicorso::btnStampaClick);
}

void TfrmStampaRicorso::btnStampaClick() {
  if (Trim(lblMemory()->text()) != QLatin1String("multe")) return;
  ExportAppealRtf();
  close();
}

void TfrmStampaRicorso::btnAnnullaClick() { close(); }

void ExportAppealRtf() {
  ExportRtfDocument(
      {kLetterFile,
       QStringLiteral("Questa procedura esporterà il testo del ricorso in un documento in "
                      "formato RTF.\r\n\r\nSi conferma la creazione del file?"),
       QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole "
                      "aprire il documento?")},
      [] { return AppealLetter(&EditorValue); });
}
