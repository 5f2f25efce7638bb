#include "common/ui/widgets.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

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

// Swallows the characters typed on a widget; keys that move (arrows, pages, Enter) go through.
class TypedCharactersIgnored final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  }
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

GroupFrame::GroupFrame(const QString& title, QWidget* parent, const QString& objectName)
    : QGroupBox(title, parent) {
  setObjectName(objectName);
}

void GroupFrame::paintEvent(QPaintEvent* event) {
  const QFontMetrics metrics(font());
  const int line = metrics.height() / 2;
  const QRect band(8, 0, metrics.horizontalAdvance(title()), metrics.height());
  // Inside its frame the group is clear: a field repainted there costs it nothing.
  if (!event->region().intersects(band) &&
      rect().adjusted(2, line + 2, -2, -2).contains(event->region().boundingRect()))
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The title cuts the line: the ground shows between its words and the frame's ends.
  painter.setClipRegion(QRegion(rect()) - QRegion(band.adjusted(-2, 0, 2, 0)));
  painter.setPen(QColor(0x8C, 0x99, 0xA8));
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, line + 0.5, -0.5, -0.5), 5, 5);
  painter.setClipping(false);
  painter.setPen(palette().windowText().color());
  painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title());
}

ElidedText::ElidedText(QWidget* parent, const QString& objectName, int lines)
    : QLabel(parent), lines_(lines) {
  setObjectName(objectName);
}

void ElidedText::paintEvent(QPaintEvent*) {
  const QString whole = text();
  if (toolTip() != whole) setToolTip(whole);
  const QRect box = contentsRect();
  const QFontMetrics metrics(font());
  // Where each line starts, as the words wrap in the box.
  QList<int> starts;
  QTextLayout layout(whole, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(box.width());
    starts.append(line.textStart());
  }
  layout.endLayout();
  starts.append(whole.size());

  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const int shown = std::min<int>(lines_, starts.size() - 1);
  for (int n = 0; n < shown; ++n) {
    const bool last = n == shown - 1;
    // The last line takes what is left of the text, cut with an ellipsis.
    const QString words =
        last ? metrics.elidedText(whole.mid(starts[n]).trimmed(), Qt::ElideRight, box.width())
             : whole.mid(starts[n], starts[n + 1] - starts[n]).trimmed();
    painter.drawText(QPoint(box.left(), box.top() + n * metrics.lineSpacing() + metrics.ascent()),
                     words);
  }
}

QCalendarWidget* MakeCalendar(QWidget* parent, const QString& objectName) {
  auto* calendar = new QCalendarWidget(parent);
  calendar->setObjectName(objectName);
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
  // The toolkit's typed-date editor reads a date typed in a field's habit wrongly (a month
  // turned into another, a year before the era): the days take no characters at all.
  calendar->setDateEditEnabled(false);
  if (auto* days =
          calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview")))
    days->installEventFilter(new TypedCharactersIgnored(days));
  // The chosen date goes with the page on view: browsing from 14 December to January chooses
  // 14 January, from 31 January to February its last day. A day clicked on another month's
  // page, or reached with the keys, brings its page with it and is kept as it is.
  QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar,
                   [calendar](int year, int month) {
                     const QDate chosen = calendar->selectedDate();
                     if (chosen.year() == year && chosen.month() == month) return;
                     const QDate first(year, month, 1);
                     const int day = chosen.isValid() ? chosen.day() : 1;
                     const QDate carried(year, month, std::min(day, first.daysInMonth()));
                     calendar->setSelectedDate(
                         std::clamp(carried, calendar->minimumDate(), calendar->maximumDate()));
                   });
  auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  if (month && month->menu()) {
    // Once the menu has gone and the toolkit has seen where the mouse is.
    QObject::connect(month->menu(), &QMenu::aboutToHide, month, [month] {
      QTimer::singleShot(0, month, [month] {
        if (month->rect().contains(month->mapFromGlobal(QCursor::pos()))) return;
        month->setAttribute(Qt::WA_UnderMouse, false);
        month->update();
      });
    });
  }
  return calendar;
}
