#pragma once
// The program's style: the platform's own, except for the frame of a text field, drawn with
// straight lines (the rounded, smoothed frame some styles draw costs about a tenth of a
// millisecond a field, and a card repaints a dozen fields each time it shows another record),
// the list of every combo box, which drops under it as an editable one's does, the corner
// between a list's or grid's two scroll bars, painted as the scroll bars are, and the header of
// a grid or list, which stays plain grey on a window painted with a gradient.
#include <QColor>
#include <QPalette>
#include <QProxyStyle>

class QApplication;

class FieldStyle final : public QProxyStyle {
 public:
  FieldStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  // A text field paints every pixel of its own: what lies behind it is not painted first.
  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;
  using QProxyStyle::polish;
  using QProxyStyle::unpolish;
};

// The colour of a field's frame without the focus: the window's colour darkened, black where
// the window is painted with a gradient (the program's windows are).
QColor FieldOutlineColour(const QPalette& palette);

// Makes FieldStyle the application's style, once.
void InstallFieldStyle(QApplication& app);
