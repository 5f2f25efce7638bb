/*
 * Draws the items of a prepared page in their stored order, so that a later item covers an earlier
 * one. Item measures in millimetres become hundredths of a millimetre, and one translation and
 * scale set up for the whole page take these to the target rectangle. The page routine paints no
 * paper of its own: whoever calls it fills the background first, as the picture renderer does with
 * white.
 */
#include "common/ui/report_painter.h"

#include <QPainter>
#include <cmath>

#include "common/report.h"

namespace {

// The painter works in hundredths of a millimetre, so that fonts can be sized in whole units.
constexpr double kUnitsPerMm = 100.0;
constexpr double kPointMm = 25.4 / 72.0;

QRectF Units(const QRectF& mm) {
  return QRectF(mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm,
                mm.height() * kUnitsPerMm);
}

QPen ThinPen(const QColor& color, double widthMm) {
  QPen pen(color);
  // The floor of 0.05 mm gives a pen of 5 units. A width of 0 would make Qt draw a line one device
  // pixel wide at every scale.
  pen.setWidthF(std::max(widthMm, 0.05) * kUnitsPerMm);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

QFont PainterFont(const ReportFont& f) {
  QFont font(f.family);
  // Pixel sizes are whole numbers, and here a pixel is one unit: 10 points are 3.528 mm, or 352.8
  // units, rounded to 353.
  font.setPixelSize(int(std::lround(f.size * kPointMm * kUnitsPerMm)));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  // Glyphs scaled as outlines keep the same widths at every zoom and on every printer.
  font.setHintingPreference(QFont::PreferNoHinting);
  // No ligatures: a PDF would carry one glyph for "ff" or "fi", and searching or copying the
  // printed text would no longer find the words as typed. Latin text needs no other shaping.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

void PaintBox(QPainter& p, const PreparedItem& item) {
  const QRectF r = Units(item.rect);
  if (item.fill.isValid() && item.fill.alpha() > 0) p.fillRect(r, item.fill);
  const ReportFrame& f = item.frame;
  // A rectangle without any frame side gets an outline in its own colour and line width; one frame
  // side is enough for the frame to replace that outline.
  if (item.kind == ObjectKind::Rectangle && !f.any()) {
    p.setPen(ThinPen(item.color, item.lineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    return;
  }
  if (!f.any()) return;
  p.setPen(ThinPen(f.color, f.width));
  if (f.top) p.drawLine(r.topLeft(), r.topRight());
  if (f.bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
  if (f.left) p.drawLine(r.topLeft(), r.bottomLeft());
  if (f.right) p.drawLine(r.topRight(), r.bottomRight());
}

void PaintText(QPainter& p, const PreparedItem& item) {
  if (item.lines.isEmpty()) return;
  const QRectF r = Units(item.rect);
  const double lh = item.lineHeight * kUnitsPerMm;
  const double top = item.textTop() * kUnitsPerMm;
  const double pad = kTextPadding * kUnitsPerMm;
  Qt::Alignment align = Qt::AlignVCenter;
  align |= item.halign == HAlign::Left     ? Qt::AlignLeft
           : item.halign == HAlign::Center ? Qt::AlignHCenter
                                           : Qt::AlignRight;
  p.save();
  // The clip is intersected with the page's, so text still cannot leave the sheet. The save and
  // restore around it keep the clip, font and pen from reaching the next item.
  if (item.clip) p.setClipRect(r, Qt::IntersectClip);
  p.setFont(PainterFont(item.font));
  p.setPen(item.color);
  for (int i = 0; i < item.lines.size(); ++i) {
    // The lines are already broken, and each gets a strip of its own: with a line height of 4.5 mm
    // the third starts 900 units below the first.
    const QRectF line(r.left() + pad, top + i * lh, r.width() - 2 * pad, lh);
    p.drawText(line, int(align) | Qt::TextSingleLine | Qt::TextDontClip, item.lines.at(i));
  }
  p.restore();
}

void PaintPicture(QPainter& p, const PreparedItem& item) {
  if (item.picture.isNull()) return;
  p.drawImage(Units(item.pictureRect()), item.picture);
}

}  // namespace

void PaintReportPage(QPainter& painter, const PreparedPage& page, const QRectF& target) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(target.topLeft());
  // The translation comes before the scale, so the target's corner is not scaled itself. A 210 mm
  // page on a target 794 wide gives 794 / 21000, about 0.038 per unit. The page must have a size
  // other than zero, as it is the divisor.
  painter.scale(target.width() / (page.size.width() * kUnitsPerMm),
                target.height() / (page.size.height() * kUnitsPerMm));
  painter.setClipRect(
      QRectF(0, 0, page.size.width() * kUnitsPerMm, page.size.height() * kUnitsPerMm));
  for (const PreparedItem& item : page.items) {
    switch (item.kind) {
      case ObjectKind::Text:
        PaintBox(painter, item);
        PaintText(painter, item);
        break;
      case ObjectKind::Rectangle:
        PaintBox(painter, item);
        break;
      case ObjectKind::Line: {
        painter.setPen(ThinPen(item.color, item.lineWidth));
        const QRectF r = Units(item.rect);
        // The line is the diagonal of its rectangle: zero height makes it horizontal, zero width
        // vertical.
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
      }
      case ObjectKind::Picture:
        // The picture goes first, so that the frame lines stay visible along its edges; for text
        // the box goes first, to keep the fill behind the letters.
        PaintPicture(painter, item);
        PaintBox(painter, item);
        break;
    }
  }
  painter.restore();
}

QImage RenderReportPage(const PreparedPage& page, double dpi) {
  // An A4 sheet of 210 x 297 mm at 96 dpi gives 794 x 1123 pixels. The page is then painted to the
  // rounded size, so it reaches the last pixel both ways.
  const QSize size(int(std::lround(page.size.width() / 25.4 * dpi)),
                   int(std::lround(page.size.height() / 25.4 * dpi)));
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  QPainter painter(&image);
  PaintReportPage(painter, page, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}
