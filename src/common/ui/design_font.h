#pragma once
// The fonts of the windows. Their sizes are given in device-independent pixels (1/96 inch),
// the unit the windows' sizes and positions are drawn in, so text fills the fields and lists
// as they were drawn for it. Every window font is made here; report fonts (points on paper)
// are the report layer's own.
#include <QFont>
#include <QString>

QFont DesignFont(const QString& family, int pixels, bool bold = false);

// `font` at the largest pixel size, from its own down to `smallest`, at which `text` stands in
// one line `width` pixels long (at `smallest` when none does).
QFont FontForOneLine(QFont font, const QString& text, int width, int smallest);
