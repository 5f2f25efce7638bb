/*
 * Flattens a picture by painting it over a white RGB32 canvas.
 */
#include "common/picture.h"

#include <QPainter>

QImage OnWhite(const QImage& picture) {
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, picture);
  return flat;
}
