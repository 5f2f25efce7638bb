/*
 * Builds fonts sized in pixels and shrinks one until a text fits a width.
 */
#include "common/ui/design_font.h"

#include <QFontMetrics>

QFont DesignFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont FontForOneLine(QFont font, const QString& text, int width, int smallest) {
  // From 20 down to 12, sizes 20 to 13 are measured; 12 is returned unmeasured.
  for (int pixels = font.pixelSize(); pixels > smallest; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
  }
  font.setPixelSize(smallest);
  return font;
}
