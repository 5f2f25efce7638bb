#pragma once
// Draws prepared reports with QPainter: on the printer, in the preview and into pictures.
#include <QImage>
#include <QRectF>

class QPainter;
struct PreparedPage;

// Paints the page so that the whole sheet fills `target` (in the painter's coordinates).
void PaintReportPage(QPainter& painter, const PreparedPage& page, const QRectF& target);
// The page as a picture at `dpi` dots per inch, on white paper.
QImage RenderReportPage(const PreparedPage& page, double dpi);
