/*
 * Builds and runs the small window that confirms a print, a preview or a PDF export.
 * DocumentOutputStep supplies the setup, the constructor lays out the window from it, FormShow
 * loads the logo, and the action button hands that logo and the setup's document to
 * OutputDocument. The logo travels through a hidden label, so the window has to be shown before
 * the button can send the firm's own picture.
 */
#include "common/ui/document_output_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/document_dialog.h"
#include "common/ui/editor_layout.h"
#include "common/ui/module_frame.h"

// The setup is kept by reference and read again on the click, so it must outlive the window; a
// temporary passed here would not do.
DocumentOutputWindow::DocumentOutputWindow(QWidget* owner, const DocumentOutputSetup& setup)
    : OnDemandWindow(owner, QString::fromUtf8(setup.objectName), QString::fromUtf8(setup.caption)),
      setup_(setup) {
  const DocumentOutputPlaces& at = setup.places;
  ShapeDocumentDialog(this, at.client.width(), at.client.height(), kDocumentBlue);
  MakeShape(this, QStringLiteral("shpSfondo"), at.sheet,
            QStringLiteral("background: white; border: 1px solid #AEB7C2;"));
  // What the step does above the rule, how to go on below it.
  const int width = at.picture.width(), ruleTop = at.picture.height() / 2;
  // The rule splits the picture in half. For a picture of 315 by 195, ruleTop is 97: the words end
  // at 89, the rule covers 97 to 101, and the instructions run from 113 to 194, just inside the
  // lower edge.
  MakeExplainedStep(this, {.heading = QString::fromUtf8(setup.heading),
                           .sentence = QString::fromUtf8(setup.explanation),
                           .instruction = QStringLiteral("Premere %1 per proseguire o Annulla per "
                                                         "rinunciare.")
                                              .arg(QString::fromUtf8(setup.action)),
                           .picture = {QStringLiteral("imgLogo02"), at.picture},
                           .words = {QString(), {4, 0, width - 8, ruleTop - 8}},
                           .rule = {0, ruleTop, width, 4},
                           .instructionText = {QStringLiteral("lblIstruzioni"),
                                               {4, ruleTop + 16, width - 8, ruleTop - 16}}});
  auto* annulla =
      MakeDialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), at.annulla);
  auto* stampa = MakeDialogButton(this, QStringLiteral("btnStampa"),
                                  QString::fromUtf8(setup.action), at.action);
  for (QPushButton* b : {annulla, stampa}) {
    b->setFont(DesignFont(QStringLiteral("Verdana"), 12));
    b->setCursor(Qt::PointingHandCursor);
  }
  // The firm's logo for the document, holding the built-in one of imgTemp until the window
  // shows.
  const QPixmap builtIn = QPixmap::fromImage(DefaultFirmLogo());
  imgLogo_ = MakeHiddenLabel(this, QStringLiteral("imgLogo"), QString());
  imgLogo_->setPixmap(builtIn);
  MakeHiddenLabel(this, QStringLiteral("imgTemp"), QString())->setPixmap(builtIn);
  connect(stampa, &QPushButton::clicked, this, &DocumentOutputWindow::btnStampaClick);
  connect(annulla, &QPushButton::clicked, this, &DocumentOutputWindow::btnAnnullaClick);
}

// Replaces the built-in picture set by the constructor.
void DocumentOutputWindow::FormShow() { imgLogo_->setPixmap(QPixmap::fromImage(LoadFirmLogo())); }

void DocumentOutputWindow::btnAnnullaClick() { close(); }

void DocumentOutputWindow::btnStampaClick() {
  bool opened = false;
  // No source window is passed, so the components come from the module window named in the
  // document's table, while messages stand over this window.
  const bool done = OutputDocument(*setup_.document, setup_.ending,
                                   {.logo = imgLogo_->pixmap().toImage(), .asker = this}, &opened);
  // A failed PDF export has been reported; the window stays, as it does on "No".
  if (setup_.ending != DocumentEnding::Pdf || (done && opened)) close();
}

// The setup stores the text and document pointers as given, so what they point to must live as
// long as the setup. The print heading is used by the print window alone.
DocumentOutputSetup DocumentOutputStep(DocumentEnding ending, const char* objectName,
                                       const char* explanation, const DocumentOutput* document,
                                       const char* printHeading) {
  // The print and preview windows differ only in their picture's height; the PDF window is
  // drawn a little taller, its buttons narrower.
  const DocumentOutputPlaces small{
      {364, 287}, {18, 18, 326, 215}, {23, 30, 315, 195}, {18, 243, 145, 28}, {200, 243, 145, 28}};
  switch (ending) {
    case DocumentEnding::Print:
      return {objectName, " Stampa scheda", "Stampa",    ending,
              small,      printHeading,     explanation, document};
    // Works on a copy of the shared places, lowering the picture from 195 to 191.
    case DocumentEnding::Preview: {
      DocumentOutputPlaces places = small;
      places.picture.setHeight(191);
      return {objectName, " Anteprima di stampa", "Mostra anteprima", ending,
              places,     "Anteprima di stampa",  explanation,        document};
    }
    // Leaves the switch for the return below, which therefore serves the PDF window only.
    case DocumentEnding::Pdf:
      break;
  }
  return {
      objectName,
      " Esporta in PDF",
      "Crea PDF",
      ending,
      {{363, 299}, {18, 18, 326, 223}, {23, 26, 317, 209}, {18, 254, 137, 28}, {208, 254, 137, 28}},
      "Esporta in PDF",
      explanation,
      document};
}
