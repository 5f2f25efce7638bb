#pragma once
// Small widgets that the windows are made of: clickable pictures, link texts and group frames.
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QString>

class QCalendarWidget;

// A label that acts as a command: hand cursor, pressed on the left button's press, clicked
// when it is released over the label.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  ClickableLabel(QWidget* parent, const QString& objectName);
 signals:
  void clicked();
  void pressed();
  void released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool down_ = false;
};

// A picture that acts as a command (tiles, help, exit).
class ImageButton : public ClickableLabel {
  Q_OBJECT
 public:
  // `picture` is a resource path (":/pictures/...png"); the widget takes the given size.
  ImageButton(QWidget* parent, const QString& objectName, const QString& picture, int width,
              int height);
};

// Gives `label` the picture at `path` when it is first shown: hidden windows decode nothing,
// which keeps start-up short.
void SetPictureOnShow(QLabel* label, const QString& path);

// A decorative picture without a handler.
QLabel* MakePicture(QWidget* parent, const QString& objectName, const QString& picture, int x,
                    int y, int width, int height);

// A link-style text: underlined dark blue, orange while the mouse button is held on it.
class LinkLabel : public ClickableLabel {
  Q_OBJECT
 public:
  static inline const QColor kNormal{0x00, 0x00, 0x8B};   // dark blue
  static inline const QColor kPressed{0xFF, 0xA5, 0x00};  // orange

  LinkLabel(QWidget* parent, const QString& objectName, const QString& text, const QString& family,
            int pixels);
  void setLinkColor(const QColor& color);
  QColor linkColor() const { return color_; }

 private:
  QColor color_;
};

// Binds a link and its picture to the same three handlers: down -> orange, up -> dark blue,
// click -> `onClick` (after the colour goes back to dark blue).
template <class Receiver, class Slot>
void BindLink(LinkLabel* link, ImageButton* picture, Receiver* receiver, Slot onClick) {
  auto down = [link] { link->setLinkColor(LinkLabel::kPressed); };
  auto up = [link] { link->setLinkColor(LinkLabel::kNormal); };
  for (ClickableLabel* part :
       {static_cast<ClickableLabel*>(link), static_cast<ClickableLabel*>(picture)}) {
    if (!part) continue;
    QObject::connect(part, &ClickableLabel::pressed, receiver, down);
    QObject::connect(part, &ClickableLabel::released, receiver, up);
    QObject::connect(part, &ClickableLabel::clicked, receiver, onClick);
  }
}

// A group box as the windows draw it: a thin rounded frame whose top line the title stands in,
// on whatever ground lies behind it (plain, gradient), whatever the platform's style would do.
class GroupFrame final : public QGroupBox {
 public:
  GroupFrame(const QString& title, QWidget* parent, const QString& objectName);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A text of at most `lines` lines, wrapped at blanks; a longer text ends in an ellipsis on the
// last line, and the whole of it shows as the tooltip once drawn. text() is the whole text.
class ElidedText final : public QLabel {
 public:
  ElidedText(QWidget* parent, const QString& objectName, int lines);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int lines_;
};

// A month calendar. Its chosen date follows the page on view, the same day of the month (or
// the month's last day). It is moved by the mouse, the arrow and page keys, the month menu and
// the year typed in its header, never by characters typed on its days, and it chooses no date
// outside the years 1000 to 9999, which a date field writes with four digits. It shows no week
// numbers. Its month button, once a month is picked from its menu, shows at rest
// straight away: the menu took the mouse's leave, and the button would keep its hover look
// until the mouse passed over it again.
QCalendarWidget* MakeCalendar(QWidget* parent, const QString& objectName);
