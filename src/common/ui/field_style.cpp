#include "common/ui/field_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

FieldStyle::FieldStyle() : QProxyStyle(nullptr) {}

void FieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  if (element == PE_PanelScrollAreaCorner) {
    // Where the two scroll bars meet, the colour they are drawn from: the window's ground, a
    // gradient on most windows, would stand there as a small square of its own.
    painter->fillRect(option->rect, option->palette.button().color());
    return;
  }
  if (element != PE_PanelLineEdit) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  const QRect r = option->rect;
  painter->fillRect(r, option->palette.base());
  if (!frame || frame->lineWidth <= 0 || r.width() < 2 || r.height() < 2) return;
  // The outline (see FieldOutlineColour), or the highlight while the field has the focus; a faint
  // shadow under its top edge. Filled rather than stroked: a stroked line is drawn a pixel at a
  // time, and a long one is handed out to other threads.
  const bool focused = option->state & State_HasFocus;
  const QColor outline =
      focused ? option->palette.highlight().color() : FieldOutlineColour(option->palette);
  painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), outline);
  painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outline);
  painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), outline);
  painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), outline);
  painter->fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 1), QColor(0, 0, 0, 18));
}

namespace {

// `option` as it is, with its window's ground plain: `ground`.
template <typename Option>
void DrawOnPlainGround(const QStyle* style, QStyle::ControlElement element, const Option& option,
                       const QColor& ground, QPainter* painter, const QWidget* widget) {
  Option plain(option);
  plain.palette.setBrush(QPalette::Window, ground);
  style->drawControl(element, &plain, painter, widget);
}

}  // namespace

void FieldStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  // A header section takes the window's gradient as its own shading, and the space after the
  // last section is filled with the window's ground: on a gradient window both are drawn as on
  // a plain one, from the colour the scroll bars are drawn from.
  const bool header = element == CE_HeaderSection || element == CE_HeaderEmptyArea;
  if (!header || option->palette.window().style() == Qt::SolidPattern) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const QColor ground = option->palette.button().color();
  const QStyle* base = baseStyle();
  if (const auto* v2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option))
    DrawOnPlainGround(base, element, *v2, ground, painter, widget);
  else if (const auto* section = qstyleoption_cast<const QStyleOptionHeader*>(option))
    DrawOnPlainGround(base, element, *section, ground, painter, widget);
  else
    DrawOnPlainGround(base, element, *option, ground, painter, widget);
}

int FieldStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  // Some styles open a list-only combo's list over the combo, as tall as all its items (31 days
  // from the top of the screen to the bottom); every combo's list drops under it instead, its
  // width, with a bounded number of rows and a scroll bar.
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void FieldStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  if (qobject_cast<QLineEdit*>(widget)) widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldStyle::unpolish(QWidget* widget) {
  if (qobject_cast<QLineEdit*>(widget)) widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
  QProxyStyle::unpolish(widget);
}

QColor FieldOutlineColour(const QPalette& palette) {
  const QBrush& window = palette.window();
  return window.style() == Qt::SolidPattern ? window.color().darker(140) : QColor(Qt::black);
}

void InstallFieldStyle(QApplication& app) {
  if (!dynamic_cast<FieldStyle*>(app.style())) app.setStyle(new FieldStyle);
}
