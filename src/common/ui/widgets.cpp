#include "common/ui/widgets.h"

#include <QMouseEvent>
#include <QPixmap>

ImageButton::ImageButton(QWidget* parent, const QString& objectName, const QString& picture,
                         int width, int height)
    : QLabel(parent) {
  setObjectName(objectName);
  setFixedSize(width, height);
  setPixmap(QPixmap(picture));
  setScaledContents(true);
  setCursor(Qt::PointingHandCursor);
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  down_ = true;
  emit pressed();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !down_) return;
  down_ = false;
  emit released();
  if (rect().contains(event->position().toPoint())) emit clicked();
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
    : QLabel(text, parent) {
  setObjectName(objectName);
  QFont f(family);
  f.setPixelSize(pointSize);
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
  setLinkColor(kNormal);
}

void LinkLabel::setLinkColor(const QColor& color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  down_ = true;
  emit pressed();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !down_) return;
  down_ = false;
  emit released();
  if (rect().contains(event->position().toPoint())) emit clicked();
}
