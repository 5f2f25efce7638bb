#include "fines/frm_stampa_ricorso.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "fines/appeal_letter.h"
#include "fines/fine_record.h"

namespace {

const QString kLetterFile = QStringLiteral("Ricorso_contro_Multa.rtf");

// The text of the fine editor's component for a record field, trimmed.
QString EditorValue(const char* field) {
  const QString name = QStringLiteral("txt") + QString::fromUtf8(field);
  QWidget* editor = FindModuleWindow(QString::fromUtf8(kFineEditor));
  QWidget* c = editor ? editor->findChild<QWidget*>(name) : nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(c)) return Trim(edit->text());
  if (auto* combo = qobject_cast<QComboBox*>(c)) return Trim(combo->currentText());
  return {};
}

}  // namespace

TfrmStampaRicorso::TfrmStampaRicorso(QWidget* owner)
    : OnDemandWindow(owner, QStringLiteral("frmStampaRicorso"),
                     QStringLiteral(" Esporta e stampa ricorso contro multa")) {
  ApplyFormatSettings();
  FixClientSize(this, 380, 150);
  MakePicture(this, QStringLiteral("imgStampa"), PicturePath(QStringLiteral("cmd_ricorso")), 117,
              24, 146, 38);
  QPushButton* btnAnnulla =
      MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 24, 90,
                       150, 34);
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
  if (!ConfirmBox(QStringLiteral("Questa procedura esporterà il testo del ricorso in un documento "
                                 "in formato RTF.\r\n\r\nSi conferma la creazione del file?")))
    return;
  const QString path = ProgramFile(kLetterFile);
  // Written whole: a failure leaves the earlier letter, if any, as it was.
  if (!WriteRtfDocument(path, AppealLetter(&EditorValue), nullptr)) {
    PlainMessageBox(QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r"
                                   "\n\rAccertarsi che il documento non sia già aperto."));
    return;
  }
  if (ConfirmBox(QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole "
                                "aprire il documento?")))
    TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}
