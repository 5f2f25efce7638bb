/*
 * Creates the dialogs' fields, buttons and labels as children of the given parent, which deletes
 * them with itself. Places are fixed pixels relative to the parent and no layout moves them later,
 * so a dialog's size has to fit its coordinates.
 */
#include "common/ui/dialogs/dialog_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/design_font.h"

QLineEdit* MakeDialogField(QWidget* parent, const QString& objectName, const QString& family,
                           int pixels, bool bold, int x, int y, int width, int height) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(objectName);
  field->setFont(DesignFont(family, pixels, bold));
  field->setGeometry(x, y, width, height);
  return field;
}

QPushButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& text,
                              int x, int y, int width, int height) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(objectName);
  button->setGeometry(x, y, width, height);
  return button;
}

// The same button from a rectangle: QRect(16, 272, 140, 34) gives x 16, y 272, width 140 and
// height 34.
QPushButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& text,
                              const QRect& place) {
  return MakeDialogButton(parent, objectName, text, place.x(), place.y(), place.width(),
                          place.height());
}

// The text wraps at the width but the label does not grow, so a longer text needs a greater
// height.
QLabel* MakeDialogText(QWidget* parent, const QString& objectName, const QString& text, int x,
                       int y, int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setWordWrap(true);
  label->setGeometry(x, y, width, height);
  return label;
}
