#include "common/ui/document_dialog.h"

#include <QFrame>
#include <QImage>
#include <QLabel>

#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/format_settings.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

void PaintDialogGradient(QWidget* dialog) {
  dialog->setStyleSheet(QStringLiteral(
      "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4682B4, "
      "stop:1 white); }"));
}

void ShapeDocumentDialog(QWidget* dialog, int width, int height) {
  ApplyFormatSettings();
  RemoveTitleBarButtons(dialog);
  FixClientSize(dialog, width, height);
  PaintDialogGradient(dialog);
}

QFrame* MakeTitlePanel(QWidget* parent, const QString& objectName, const QRect& geometry,
                       const QString& icon, const QString& heading, const QString& explanation) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(objectName);
  panel->setGeometry(geometry);
  panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid #AEB7C2; "
                                      "border-radius: 6px; }")
                           .arg(objectName));
  // The command's own picture at its size, the heading below it, then the explanation.
  const QImage picture(PicturePath(icon));
  MakePicture(panel, objectName + QStringLiteral("Icona"), PicturePath(icon), 12, 12,
              picture.width(), picture.height());
  const int headingTop = 12 + picture.height() + 8;
  QLabel* title = MakeDialogText(panel, objectName + QStringLiteral("Titolo"), heading, 12,
                                 headingTop, geometry.width() - 24, 24);
  title->setFont(DesignFont(QStringLiteral("Verdana"), 14, true));
  const int textTop = headingTop + 30;
  QLabel* text = MakeDialogText(panel, objectName + QStringLiteral("Testo"), explanation, 12,
                                textTop, geometry.width() - 24, geometry.height() - textTop - 8);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return panel;
}
