#include "common/ui/document_output_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/document_dialog.h"

DocumentOutputWindow::DocumentOutputWindow(QWidget* owner, const DocumentOutputSetup& setup)
    : OnDemandWindow(owner, QString::fromUtf8(setup.objectName), QString::fromUtf8(setup.caption)),
      setup_(setup) {
  ShapeDocumentDialog(this, setup.client.width(), setup.client.height(), kDocumentBlue);
  const int panelHeight = setup.client.height() - 72;
  MakeHeadedSheet(this, QRect(18, 18, 326, panelHeight), QString::fromUtf8(setup.heading),
                  QStringLiteral("imgLogo02"),
                  QString::fromUtf8(setup.explanation) +
                      QStringLiteral("\n\nPremere %1 per proseguire o Annulla per rinunciare.")
                          .arg(QString::fromUtf8(setup.action)),
                  panelHeight - 54);
  const int y = setup.client.height() - 44;
  auto* annulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                                   18, y, 145, 28);
  auto* stampa =
      MakeDialogButton(this, QStringLiteral("btnStampa"), QString::fromUtf8(setup.action),
                       setup.client.width() - 163, y, 145, 28);
  for (QPushButton* b : {annulla, stampa}) b->setCursor(Qt::PointingHandCursor);
  connect(stampa, &QPushButton::clicked, this, &DocumentOutputWindow::btnStampaClick);
  connect(annulla, &QPushButton::clicked, this, &DocumentOutputWindow::btnAnnullaClick);
}

void DocumentOutputWindow::FormShow() { logo_ = LoadFirmLogo(); }

void DocumentOutputWindow::btnAnnullaClick() { close(); }

void DocumentOutputWindow::btnStampaClick() {
  bool opened = false;
  const bool done = OutputDocument(*setup_.document, setup_.ending, {.logo = logo_}, &opened);
  // A failed PDF export has been reported; the window stays, as it does on "No".
  if (setup_.ending != DocumentEnding::Pdf || (done && opened)) close();
}

DocumentOutputSetup DocumentOutputStep(DocumentEnding ending, const char* objectName,
                                       const char* explanation, const DocumentOutput* document,
                                       const char* printHeading) {
  switch (ending) {
    case DocumentEnding::Print:
      return {objectName, " Stampa scheda", "Stampa",    ending,
              {364, 287}, printHeading,     explanation, document};
    case DocumentEnding::Preview:
      return {objectName, " Anteprima di stampa", "Mostra anteprima", ending,
              {364, 287}, "Anteprima di stampa",  explanation,        document};
    case DocumentEnding::Pdf:
      break;
  }
  return {objectName, " Esporta in PDF", "Crea PDF",  ending,
          {363, 299}, "Esporta in PDF",  explanation, document};
}
