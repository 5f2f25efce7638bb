/*
 * Draws small dialogs from shared pieces, each made as a child of the widget passed in and placed
 * by the caller's rectangles. A title panel works out its inner places from its own rectangle and
 * the size of its icon; an explained step places its parts in the window or in one picture that
 * holds them. RtfExportWindow puts the pieces together: its constructor shapes the window, adds
 * the panel and ties two buttons, and the export runs through a function pointer in its setup,
 * guarded by a tag.
 */
#include "common/ui/document_dialog.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/format_settings.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

void ShapeDocumentDialog(QWidget* dialog, int width, int height, const QColor& top) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(dialog);
  FixClientSize(dialog, width, height);
  PaintClientGround(dialog, top);
}

// Everything below the heading hangs on the icon's height. With an icon 48 pixels high the rule
// stands at 12 + 48 + 8 = 68 and the explanation at 82, so in a panel 194 high it gets 194 - 82 -
// 8 = 104 pixels. A taller icon needs a taller panel.
QFrame* MakeTitlePanel(QWidget* parent, const QString& objectName, const QRect& geometry,
                       const QString& icon, const QString& heading, const QString& explanation) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(objectName);
  panel->setGeometry(geometry);
  // Flat white, square, without a border: a picture, nothing to press.
  panel->setStyleSheet(
      QStringLiteral("QFrame#%1 { background: white; border: none; }").arg(objectName));
  panel->setFocusPolicy(Qt::NoFocus);
  // The command's own picture at its size with the heading beside it, the rule under them, then
  // the explanation.
  const QImage picture(PicturePath(icon));
  constexpr int kMargin = 12;
  MakePicture(panel, objectName + QStringLiteral("Icona"), PicturePath(icon), kMargin, kMargin,
              picture.width(), picture.height());
  // A picture that cannot be loaded has width and height 0: the heading then starts at 12 + 0 + 10
  // = 22 and the rule at 20.
  const int headingLeft = kMargin + picture.width() + 10;
  QLabel* title =
      MakeDialogText(panel, objectName + QStringLiteral("Titolo"), heading, headingLeft, kMargin,
                     geometry.width() - kMargin - headingLeft, picture.height());
  // The heading in one line, smaller where the room beside the icon is short for it.
  title->setWordWrap(false);
  title->setFont(FontForOneLine(DesignFont(QStringLiteral("Verdana"), 14, true), heading,
                                title->contentsRect().width(), 10));
  title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const int ruleTop = kMargin + picture.height() + 8;
  MakeSeparatorBar(panel, QRect(kMargin, ruleTop, geometry.width() - 2 * kMargin, 4));
  const int textTop = ruleTop + 4 + 10;
  QLabel* text =
      MakeDialogText(panel, objectName + QStringLiteral("Testo"), explanation, kMargin, textTop,
                     geometry.width() - 2 * kMargin, geometry.height() - textTop - 8);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return panel;
}

QLabel* MakeInstructionSheet(QWidget* dialog, const QRect& place, const QString& explanationName,
                             const QString& explanation, int explanationHeight) {
  MakeShape(dialog, QStringLiteral("shpSfondo"), place,
            QStringLiteral("background: white; border: 1px solid #AEB7C2;"));
  // The text is a child of the dialog, not of the sheet, hence the sheet's x and y in its place.
  // It is made after the sheet because a later sibling is drawn on top; the other way round the
  // white ground would cover it.
  QLabel* text = MakeDialogText(dialog, explanationName, explanation, place.x() + 12,
                                place.y() + 12, place.width() - 24, explanationHeight);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return text;
}

QFrame* MakeSeparatorBar(QWidget* parent, const QRect& place) {
  return MakeShape(parent, QStringLiteral("shpSepara"), place,
                   QStringLiteral("background: %1; border: 1px solid white;")
                       .arg(kDocumentBlue.name().toUpper()));
}

namespace {

QLabel* MakeStepText(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                     int pixels, bool bold) {
  QLabel* label =
      MakeDialogText(parent, name, text, place.x(), place.y(), place.width(), place.height());
  label->setFont(DesignFont(QStringLiteral("Verdana"), pixels, bold));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void MakeStepPicture(QWidget* host, const StepPart& part) {
  // A part left at its default has a null rectangle, which counts as empty, so the two optional
  // pictures need no flag of their own.
  if (part.place.isEmpty()) return;
  MakePicture(host, part.name, PicturePath(part.picture), part.place.x(), part.place.y(),
              part.place.width(), part.place.height());
}

}  // namespace

void MakeExplainedStep(QWidget* window, const ExplainedStep& step) {
  constexpr int kHeadingHeight = 24;
  QWidget* host = window;
  // The step's other rectangles count from this host, so giving the step a picture place turns
  // them from window into picture coordinates. Nothing is shown here: the step must be made before
  // the window is shown, for in Qt a child added to a visible parent stays hidden.
  if (!step.picture.place.isEmpty()) {
    host = new QWidget(window);
    host->setObjectName(step.picture.name);
    host->setGeometry(step.picture.place);
  }
  auto* words = new QWidget(host);
  words->setObjectName(step.words.name);
  words->setGeometry(step.words.place);
  const int width = step.words.place.width();
  MakeStepText(words, QStringLiteral("lblTitolo"), step.heading, {0, 0, width, kHeadingHeight}, 15,
               true);
  MakeStepText(words, QStringLiteral("lblSpiegazione"), step.sentence,
               {0, kHeadingHeight + 4, width, step.words.place.height() - kHeadingHeight - 4}, 12,
               false);
  MakeStepPicture(host, step.wordsPicture);
  MakeSeparatorBar(host, step.rule);
  MakeStepPicture(host, step.instructionPicture);
  MakeStepText(host, step.instructionText.name, step.instruction, step.instructionText.place, 12,
               false);
}

RtfExportWindow::RtfExportWindow(QWidget* owner, const RtfExportWindowSetup& setup)
    : OnDemandWindow(owner, QString::fromUtf8(setup.objectName), QString::fromUtf8(setup.caption)),
      setup_(setup) {
  // Panel and buttons share their margins: they start at 28 and end at 28 + 332 = 210 + 150 = 360,
  // which is 28 short of the width 388.
  ShapeDocumentDialog(this, 388, 292);
  MakeTitlePanel(this, QString::fromUtf8(setup.panel), QRect(28, 20, 332, 194),
                 QString::fromUtf8(setup.icon), QString::fromUtf8(setup.heading),
                 QString::fromUtf8(setup.explanation));
  QPushButton* btnAnnulla = MakeDialogButton(this, QStringLiteral("btnAnnulla"),
                                             QStringLiteral("Annulla"), 28, 236, 150, 34);
  QPushButton* btnStampa = MakeDialogButton(this, QStringLiteral("btnStampa"),
                                            QStringLiteral("Esporta e stampa"), 210, 236, 150, 34);
  setTabOrder(btnAnnulla, btnStampa);
  connect(btnAnnulla, &QPushButton::clicked, this, &RtfExportWindow::btnAnnullaClick);
  connect(btnStampa, &QPushButton::clicked, this, &RtfExportWindow::btnStampaClick);
}

void RtfExportWindow::btnStampaClick() {
  // Spaces around the tag do not count, but upper and lower case do. On a mismatch the window
  // stays open.
  if (Trim(lblMemory()->text()) != QLatin1String(setup_.tag)) return;
  setup_.exportDocument(this);
  close();
}

void RtfExportWindow::btnAnnullaClick() { close(); }
