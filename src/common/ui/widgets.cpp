#include "common/ui/widgets.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "common/ui/design_font.h"

namespace {

// A wide command picture (its icon on the left, its caption beside it) in a square place shows
// its icon alone: the caption squeezed into the square could not be read.
QPixmap FittingPart(const QPixmap& picture, const QSize& place) {
  const bool widePicture = picture.width() >= 2 * picture.height();
  const bool squarePlace = place.height() > 0 && place.width() < 2 * place.height();
  if (!widePicture || !squarePlace) return picture;
  return picture.copy(0, 0, picture.height(), picture.height());
}

class PictureOnShow final : public QObject {
 public:
  PictureOnShow(QLabel* label, const QString& path) : QObject(label), label_(label), path_(path) {
    label->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      label_->removeEventFilter(this);
      label_->setPixmap(FittingPart(QPixmap(path_), label_->size()));
      deleteLater();
    }
    return false;
  }

 private:
  QLabel* label_;
  QString path_;
};

}  // namespace

void SetPictureOnShow(QLabel* label, const QString& path) {
  label->setScaledContents(true);
  new PictureOnShow(label, path);
}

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
  SetPictureOnShow(this, picture);
}

QLabel* MakePicture(QWidget* parent, const QString& objectName, const QString& picture, int x,
                    int y, int width, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setGeometry(x, y, width, height);
  SetPictureOnShow(label, picture);
  return label;
}

LinkLabel::LinkLabel(QWidget* parent, const QString& objectName, const QString& text,
                     const QString& family, int pixels)
    : ClickableLabel(parent, objectName) {
  setText(text);
  QFont f = DesignFont(family, pixels);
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
