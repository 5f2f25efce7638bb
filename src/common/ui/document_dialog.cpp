#include "common/ui/document_dialog.h"

#include <QFrame>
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
  constexpr int kIcon = 48;
  MakePicture(panel, objectName + QStringLiteral("Icona"), PicturePath(icon), 12, 12, kIcon,
              kIcon);
  QLabel* title = MakeDialogText(panel, objectName + QStringLiteral("Titolo"), heading,
                                 12 + kIcon + 10, 12, geometry.width() - kIcon - 34, kIcon);
  title->setFont(DesignFont(QStringLiteral("Verdana"), 14, true));
  title->setWordWrap(true);
  QLabel* text = MakeDialogText(panel, objectName + QStringLiteral("Testo"), explanation, 12,
                                12 + kIcon + 10, geometry.width() - 24,
                                geometry.height() - kIcon - 34);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return panel;
}
