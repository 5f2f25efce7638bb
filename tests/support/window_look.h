#pragma once
// How a component of a shown window stands on screen: its place in the window's client area,
// the colour painted at its middle, and whether a text label shows all of its text.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include "common/ui/field_events.h"
#include "common/ui/windows.h"

inline QRect ClientPlace(const QWidget* window, const QWidget* component) {
  return QRect(component->mapTo(window, QPoint()), component->size())
      .translated(-ClientArea(window).topLeft());
}

inline QColor ShownColour(QWidget* window, const QWidget* component) {
  return window->grab().toImage().pixelColor(component->mapTo(window, component->rect().center()));
}

// The label's words, wrapped to its width, fit its height.
inline bool ShowsAllItsText(const QLabel* label) {
  return label->heightForWidth(label->width()) <= label->height();
}

// Every picture of the window's part that has been given one, drawn when shown.
inline int DrawnPictures(const QWidget* part) {
  int drawn = 0;
  for (const QLabel* label : part->findChildren<QLabel*>())
    if (label->isVisible() && !label->pixmap().isNull()) ++drawn;
  return drawn;
}

// The days of a month calendar: the toolkit's table under the calendar's header.
inline QAbstractItemView* CalendarDays(const QCalendarWidget* calendar) {
  return calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The highlight rectangles of a window's fields, by field: a frame named "eff..." beside its
// field, standing round it by the same margin on every side.
inline QHash<QWidget*, QWidget*> FocusMarks(const QWidget* window) {
  QHash<QWidget*, QWidget*> marks;
  for (QFrame* frame : window->findChildren<QFrame*>()) {
    if (!frame->objectName().startsWith(QLatin1String("eff"))) continue;
    const int m = kFocusFrameMargin;
    const QRect inside = frame->geometry().adjusted(m, m, -m, -m);
    for (QObject* sibling : frame->parentWidget()->children()) {
      auto* field = qobject_cast<QWidget*>(sibling);
      if (field && field != frame && field->geometry() == inside) marks.insert(field, frame);
    }
  }
  return marks;
}
