#include "common/ui/widgets.h"

#include <QMouseEvent>
#include <QPixmap>

ClickableLabel::ClickableLabel(QWidget* parent, const QString& objectName) : QLabel(parent) {
  setObjectName(objectName);
  setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  down_ = true;
  emit pressed();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !down_) return;
  down_ = false;
  emit released();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

ImageButton::ImageButton(QWidget* parent, const QString& objectName, const QString& picture,
                         int width, int height)
    : ClickableLabel(parent, objectName) {
  setFixedSize(width, height);
  setPixmap(QPixmap(picture));
  setScaledContents(true);
}

QLabel* MakePicture(QWidget* parent, const QString& objectName, const QString& picture, int x,
                    int y, int width, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setGeometry(x, y, width, height);
  label->setPixmap(QPixmap(picture));
  label->setScaledContents(true);
  return label;
}

LinkLabel::LinkLabel(QWidget* parent, const QString& objectName, const QString& text,
                     const QString& family, int pointSize)
    : ClickableLabel(parent, objectName) {
  setText(text);
  QFont f(family);
  f.setPixelSize(pointSize);
  f.setUnderline(true);
  setFont(f);
  setLinkColor(kNormal);
}

void LinkLabel::setLinkColor(const QColor& color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}
