#pragma once
// What a grid's header shows of its column titles, read from the screen: a title's first letters,
// drawn apart in the header's font, are looked for in the part of its column that the view shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// What the screen holds where `part` stands, once what waits to be painted is.
inline QImage OnScreen(QWidget* part) {
  QApplication::processEvents();
  QWidget* window = part->window();
  const QPoint at = part->mapTo(window, QPoint());
  return window->windowHandle()
      ->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), part->width(), part->height())
      .toImage();
}

// The dark dots of text on a header's light ground.
struct Ink {
  explicit Ink(const QImage& image)
      : width(image.width()), height(image.height()), dots(std::size_t(width * height)) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        dots[std::size_t(y * width + x)] = qGray(image.pixel(x, y)) < 128;
  }
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && dots[std::size_t(y * width + x)];
  }
  // The leftmost and rightmost columns with ink in them.
  std::optional<std::pair<int, int>> columns() const {
    std::optional<std::pair<int, int>> inked;
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y)
        if (at(x, y)) {
          inked = {inked ? inked->first : x, x};
          break;
        }
    return inked;
  }

  int width;
  int height;
  std::vector<char> dots;
};

// The lightest column of `image`: its ground, row by row, where no letter stands.
inline QImage GroundOf(const QImage& image) {
  int lightest = 0, best = -1;
  for (int x = 0; x < image.width(); ++x) {
    int light = 0;
    for (int y = 0; y < image.height(); ++y) light += qGray(image.pixel(x, y));
    if (light > best) best = light, lightest = x;
  }
  return image.copy(lightest, 0, 1, image.height());
}

// Letters painted as a widget paints its texts, from a point between two pixels.
class WrittenLetters final : public QWidget {
 public:
  WrittenLetters(const QString& letters, const QImage& ground, qreal from)
      : letters_(letters), ground_(ground), from_(from) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(rect(), ground_);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(rect()).adjusted(4 + from_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     letters_);
  }

 private:
  QString letters_;
  QImage ground_;
  qreal from_;
};

// The ink of `letters` written in `font` in black on `ground` (a column, row by row), `from`
// pixels (a fraction of one) right of where a whole pixel would have them: a text centred in its
// place may start between two pixels, and its letters are drawn a little differently at each
// 64th of one.
inline const Ink& Written(const QString& letters, const QFont& font, const QImage& ground,
                          qreal from) {
  // The same few titles are looked for over and over, on the same ground.
  static std::map<QString, Ink> written;
  const QString key =
      QStringLiteral("%1|%2|%3|%4")
          .arg(letters, font.toString())
          .arg(from)
          .arg(QString::fromLatin1(
              QByteArray(reinterpret_cast<const char*>(ground.constBits()), ground.sizeInBytes())
                  .toHex()));
  if (const auto found = written.find(key); found != written.end()) return found->second;
  WrittenLetters widget(letters, ground, from);
  widget.setFont(font);
  widget.resize(QFontMetrics(font).horizontalAdvance(letters) + 8, ground.height());
  return written.emplace(key, Ink(widget.grab().toImage())).first->second;
}

// Whether the ink of `shown` begins with the first `letters` of `title` written in `font`:
// where its leftmost ink stands, their ink lies, but for a few dots of smoothing. They are
// written alone and with the letter after them, which may tuck under the last of them ("Te").
inline bool BeginsWith(const QImage& shown, const QString& title, int letters, const QFont& font) {
  const Ink ink(shown);
  const auto inked = ink.columns();
  if (!inked) return false;
  const QImage ground = GroundOf(shown);
  const QString beginning = title.left(letters);
  for (int step = 0; step < 64; ++step) {
    const qreal from = step / 64.0;
    const auto columns = Written(beginning, font, ground, from).columns();
    if (!columns) return false;
    for (const QString& text : {beginning, title.left(letters + 1)}) {
      const Ink& drawn = Written(text, font, ground, from);
      int dots = 0;  // of the letters' ink
      for (int x = columns->first; x <= columns->second; ++x)
        for (int y = 0; y < drawn.height; ++y) dots += drawn.at(x, y);
      const int allowed = std::max(2, dots / 10);
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
          const int shift = inked->first - columns->first + dx;
          int differ = 0;
          for (int x = columns->first; x <= columns->second && differ <= allowed; ++x)
            for (int y = 0; y < drawn.height; ++y)
              differ += drawn.at(x, y) != ink.at(x + shift, y + dy);
          if (differ <= allowed) return true;
        }
    }
  }
  return false;
}

struct ShownTitles {
  int cutLeft = 0;   // columns cut by the view's left edge, wide enough to show a letter
  int cutRight = 0;  // and by its right edge
};

// Checks every column that `header` shows on screen as it stands scrolled: the part shown holds
// the beginning of the column's title, as many of its first three letters as that part leaves
// room for; a column shown whole whose title fits holds it centred.
inline ShownTitles CheckShownTitles(QHeaderView* header) {
  ShownTitles met;
  const QImage screen = OnScreen(header->viewport());
  const QRect view = header->viewport()->rect();
  const QFont font = header->viewport()->font();
  const QFontMetrics metrics(font);
  for (int section = 0; section < header->count(); ++section) {
    const QRect whole(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                      view.height());
    const QRect shown = whole & view;
    if (shown.isEmpty()) continue;
    const QString title = header->model()->headerData(section, Qt::Horizontal).toString().trimmed();
    SCOPED_TRACE(QStringLiteral("\"%1\", %2 of its %3 pixels shown from %4")
                     .arg(title)
                     .arg(shown.width())
                     .arg(whole.width())
                     .arg(shown.left() - whole.left())
                     .toStdString());
    // Room to spare for the margins the styles keep at a section's ends.
    int letters = std::min(3, int(title.size()));
    while (letters > 0 && metrics.horizontalAdvance(title.left(letters)) > shown.width() - 12)
      --letters;
    if (title.left(letters).trimmed().isEmpty()) continue;
    const QImage part = screen.copy(shown);
    EXPECT_TRUE(BeginsWith(part, title, letters, font))
        << "no \"" << title.left(letters).toStdString() << "\" first";
    if (whole.left() < view.left()) ++met.cutLeft;
    if (whole.right() > view.right()) ++met.cutRight;
    if (shown == whole && metrics.horizontalAdvance(title) + 12 <= whole.width()) {
      const auto ink = Ink(part).columns();
      const double middle = ink ? (ink->first + ink->second) / 2.0 : -1;
      EXPECT_NEAR(middle, whole.width() / 2.0, 3) << "not centred";
    }
  }
  return met;
}
