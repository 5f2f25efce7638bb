/*
 * Reads report templates from JSON and lays reports out as pages of positioned items. Parser turns
 * a template into a Report whose bands hold objects in the template's unit. Layout scales those
 * objects to millimetres as Pieces, moves a vertical cursor down the pages, splits bands that may
 * be split, and copies each piece into a PreparedItem. Page numbers are filled in and overlong
 * lines cut only after the last page exists, because both need the finished pages.
 */
#include "common/report.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

#include "common/clock.h"
#include "common/report_fonts.h"
#include "common/text.h"

// Empty text gives no lines at all, where split() would give one empty line; the layout relies on
// this to leave out empty texts. "\r\n" stands first in the pattern so that it counts as one
// break, not two.
void ReportObject::setText(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  lines_ = text.isEmpty() ? QStringList() : text.split(breaks);
}

// The paper is described upright and turned here: 210 x 297 in landscape gives 297 x 210.
QSizeF PageSetup::size() const {
  return orientation == PageOrientation::Portrait ? QSizeF(paperWidth, paperHeight)
                                                  : QSizeF(paperHeight, paperWidth);
}

// With a box 10 high and two lines of 4, the block is 8 high, so centred text starts 1 below the
// top and bottom-aligned text 2 below. A block taller than its box starts above it in both cases.
double PreparedItem::textTop() const {
  const double block = lines.size() * lineHeight;
  if (valign == VAlign::Center) return rect.top() + (rect.height() - block) / 2;
  if (valign == VAlign::Bottom) return rect.bottom() - block;
  return rect.top();
}

QRectF PreparedItem::pictureRect() const {
  if (!keepAspect || picture.isNull()) return rect;
  const QSizeF size = QSizeF(picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
  if (pictureAtTopLeft) return QRectF(rect.topLeft(), size);
  return QRectF(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2,
                size.width(), size.height());
}

// The pointers lead into this report's own pages, so they hold only while the report lives and its
// pages and items are not added to or removed.
QList<const PreparedItem*> PreparedReport::items(const QString& name) const {
  QList<const PreparedItem*> found;
  for (const PreparedPage& page : pages)
    for (const PreparedItem& item : page.items)
      if (item.name == name) found.append(&item);
  return found;
}

QStringList PreparedReport::lines(const QString& name) const {
  QStringList all;
  for (const PreparedItem* item : items(name)) all += item->lines;
  return all;
}

// Bands are searched in order and the first match wins. The pointer leads into the band's list, so
// adding objects to that band can invalidate it.
ReportObject* Report::findObject(const QString& objectName) {
  for (ReportBand& band : bands)
    for (ReportObject& object : band.objects)
      if (object.name == objectName) return &object;
  return nullptr;
}

ReportBand* Report::findBand(const QString& bandName) {
  for (ReportBand& band : bands)
    if (band.name == bandName) return &band;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout into pages.

namespace {

// Slack in millimetres for rounding in sums of doubles, so that a band that exactly fills the page
// is not pushed to the next one.
constexpr double kEpsilon = 1e-6;

// An object on its way into the pages, in millimetres from its band's top-left corner.
struct Piece {
  // Points into the report being laid out, which must stay unchanged until the layout is done.
  const ReportObject* object;
  QRectF rect;
  QStringList lines;  // texts only: the lines still to print
  double lineHeight = 0;
  bool split = false;  // a continued text starts at its top, whatever its alignment
};

// Lays out one report, once: run() moves the result out at its end. y_ is the cursor on the last
// page, and bands are placed only there; footers alone go back to earlier pages.
class Layout {
 public:
  Layout(const Report& report, const QDateTime& now) : report_(report), now_(now) {
    // The scale must be set before the loop below, since Height() multiplies by it.
    k_ = report.unitMm;
    size_ = report.page.size();
    top_ = report.page.marginTop;
    bottom_ = size_.height() - report.page.marginBottom;
    left_ = report.page.marginLeft;
    for (const ReportBand& band : report.bands) {
      if (band.kind == BandKind::PageHeader) headers_.append(&band);
      if (band.kind == BandKind::PageFooter) {
        footers_.append(&band);
        footerHeight_ += Height(band);
      }
    }
  }

  // The kind of a band decides its turn, not its place in the template: title, then data, then
  // data footers. Page footers follow when the pages are known. Page numbers must be filled in
  // before the lines are cut, because they change a line's width.
  PreparedReport run() {
    out_.name = report_.name;
    newPage();
    for (const ReportBand& band : report_.bands)
      if (band.kind == BandKind::ReportTitle) place(band);
    QList<const ReportBand*> data;
    for (const ReportBand& band : report_.bands)
      if (band.kind == BandKind::MasterData) data.append(&band);
    for (int i = 0; i < data.size(); ++i) {
      // Moves the band on when the start of the next one would not fit below it. With the cursor
      // at 250, a height of 10, a next first line of 5 and a limit of 260, 265 is too far, so both
      // go to a new page. On a fresh page a move would gain nothing and leave an empty page
      // behind.
      if (data[i]->keepWithNext && i + 1 < data.size() && !pageFresh() &&
          y_ + Height(*data[i]) + StartHeight(*data[i + 1]) > limit() + kEpsilon)
        newPage();
      place(*data[i]);
    }
    for (const ReportBand& band : report_.bands)
      if (band.kind == BandKind::DataFooter) place(band);
    for (int p = 0; p < out_.pages.size(); ++p) {
      double y = bottom_ - footerHeight_;
      for (const ReportBand* footer : footers_) {
        putAll(p, pieces(*footer), y);
        y += Height(*footer);
      }
    }
    fillPageNumbers();
    cutToBoxes();
    return std::move(out_);
  }

 private:
  // The band grows by the largest growth of a single object, not by the sum: if one text grows by
  // 7 and another by 3, the band gets 7 taller.
  double Height(const ReportBand& band) const {
    double growth = 0;
    for (const Piece& piece : pieces(band))
      growth = std::max(growth, piece.rect.height() - piece.object->height * k_);
    return band.height * k_ + growth;
  }

  // The least of the band that must share a page with what comes before it: its first line
  // when it may split, all of it otherwise.
  double StartHeight(const ReportBand& band) const {
    const double whole = Height(band);
    if (!band.allowSplit) return whole;
    // A band without text lines counts whole even when it may split. Texts at 2 and 10 with lines
    // of 4 give 6, the end of the first line that can be printed.
    double least = whole;
    for (const Piece& piece : pieces(band))
      if (!piece.lines.isEmpty()) least = std::min(least, piece.rect.top() + piece.lineHeight);
    return least;
  }

  QStringList textLines(const ReportObject& object) const {
    QStringList lines = object.lines();
    if (object.expressions) {
      // Date and time go in before wrapping, so that the wrap measures the final words. The page
      // marks stay until fillPageNumbers(), as the total is not known yet.
      for (QString& line : lines) {
        line.replace(QLatin1String("[DATE]"), DateText(now_.date()));
        line.replace(QLatin1String("[TIME]"), TimeText(now_.time()));
      }
    }
    if (!object.wordWrap) return lines;
    const double width = object.width * k_ - 2 * kTextPadding;
    QStringList wrapped;
    for (const QString& line : lines) wrapped += WrapLine(line, object.font, width);
    return wrapped;
  }

  QList<Piece> pieces(const ReportBand& band) const {
    QList<Piece> list;
    for (const ReportObject& object : band.objects) {
      Piece piece{&object,
                  QRectF(object.left * k_, object.top * k_, object.width * k_, object.height * k_)};
      if (object.kind == ObjectKind::Text) {
        piece.lines = textLines(object);
        // An empty text without fill or frame draws nothing and takes no page.
        if (piece.lines.isEmpty() && !(object.fill.isValid() && object.fill.alpha() > 0) &&
            !object.frame.any())
          continue;
        // A line height of zero or less in the template means the font's own.
        piece.lineHeight =
            object.lineHeight > 0 ? object.lineHeight * k_ : DefaultLineHeightMm(object.font);
        // Growing never shrinks a box: in one 10 high, three lines of 4 make it 12, while two
        // lines leave it at 10.
        if (object.canGrow)
          piece.rect.setHeight(
              std::max(piece.rect.height(), piece.lines.size() * piece.lineHeight));
      }
      list.append(piece);
    }
    return list;
  }

  // Headers are put directly, without a check for room. fresh_ keeps the place just below them, by
  // which pageFresh() tells whether a band has used the page yet.
  void newPage() {
    PreparedPage page;
    page.size = size_;
    page.orientation = report_.page.orientation;
    out_.pages.append(page);
    y_ = top_;
    for (const ReportBand* header : headers_) {
      putAll(out_.pages.size() - 1, pieces(*header), y_);
      y_ += Height(*header);
    }
    fresh_ = y_;
  }

  bool pageFresh() const { return y_ <= fresh_ + kEpsilon; }
  double limit() const { return bottom_ - footerHeight_; }

  void place(const ReportBand& band) {
    QList<Piece> list = pieces(band);
    double height = Height(band);
    // A band that may not split and is taller than an empty page is printed there all the same:
    // another page would give no more room.
    if (y_ + height <= limit() + kEpsilon || (!band.allowSplit && pageFresh())) {
      putAll(out_.pages.size() - 1, list, y_);
      y_ += height;
      return;
    }
    if (!band.allowSplit) {
      newPage();
      putAll(out_.pages.size() - 1, list, y_);
      y_ += height;
      return;
    }
    // The band goes on page after page; a text breaks between two of its lines.
    while (y_ + height > limit() + kEpsilon) {
      const double room = limit() - y_;
      // Lowers the cut until it falls between two lines of the texts it crosses. With 20 of room
      // and six lines of 5 starting at 3, the text ends at 33; floor(17 / 5) = 3 lines fit, so the
      // cut becomes 18. A later piece may lower it further, which is why putPortion() counts the
      // lines again.
      double cut = room;
      for (const Piece& piece : list) {
        if (piece.lines.isEmpty() || piece.rect.top() >= cut) continue;
        const double end = piece.rect.top() + piece.lines.size() * piece.lineHeight;
        if (end <= cut + kEpsilon) continue;
        const double whole = std::floor((cut - piece.rect.top()) / piece.lineHeight + kEpsilon);
        cut = std::min(cut, piece.rect.top() + whole * piece.lineHeight);
      }
      // Nothing fits above the cut. On a used page the same pieces are tried again on a new one,
      // where there is more room.
      if (cut <= kEpsilon) {
        if (!pageFresh()) {
          newPage();
          continue;
        }
        // Not even one line fits on an empty page: print one all the same.
        cut = room;
        for (const Piece& piece : list)
          if (!piece.lines.isEmpty()) cut = std::min(cut, piece.rect.top() + piece.lineHeight);
        cut = std::max(cut, std::min(room, height));
      }
      list = putPortion(list, cut);
      // The remaining pieces are now measured from the cut, so the height must drop by the same
      // amount: 40 cut at 18 leaves 22.
      height -= cut;
      // Only the band's empty foot is left: it needs no page of its own.
      if (list.isEmpty()) {
        // Marks the page as full, so that a following band with any height starts on a new page.
        y_ = limit();
        return;
      }
      newPage();
    }
    putAll(out_.pages.size() - 1, list, y_);
    y_ += height;
  }

  // Prints the part of the band above `cut` at the current place; returns what is left below
  // it, moved up to start at the band's new top.
  QList<Piece> putPortion(const QList<Piece>& list, double cut) {
    QList<Piece> rest;
    const int page = out_.pages.size() - 1;
    for (Piece piece : list) {
      // Pieces that start at or below the cut move on whole: one at 25 with a cut at 18 starts at
      // 7 in the next portion.
      if (piece.rect.top() >= cut - kEpsilon) {
        piece.rect.translate(0, -cut);
        rest.append(piece);
        continue;
      }
      const double textEnd = piece.rect.top() + piece.lines.size() * piece.lineHeight;
      if (!piece.lines.isEmpty() && textEnd > cut + kEpsilon) {
        // Counted with the final cut, which may lie above the last line that this text alone could
        // have shown.
        const int whole = int(std::floor((cut - piece.rect.top()) / piece.lineHeight + kEpsilon));
        Piece printed = piece;
        printed.lines = piece.lines.mid(0, whole);
        printed.rect.setHeight(whole * piece.lineHeight);
        printed.split = true;
        if (whole > 0) put(page, printed, y_);
        piece.lines = piece.lines.mid(whole);
        // The rest of the text starts at the new top of the band, in a box just high enough for
        // its remaining lines: three of six lines of 5 leave a box of 15.
        piece.rect.moveTop(0);
        piece.rect.setHeight(piece.lines.size() * piece.lineHeight);
        piece.split = true;
        if (!piece.lines.isEmpty()) rest.append(piece);
        continue;
      }
      // Reached by pieces with no text line beyond the cut. Their box is shortened to end at the
      // cut and is not continued on the next page.
      if (piece.rect.bottom() > cut) piece.rect.setBottom(cut);
      put(page, piece, y_);
    }
    return rest;
  }

  void putAll(int page, const QList<Piece>& list, double y) {
    for (const Piece& piece : list) put(page, piece, y);
  }

  // `y` is the band's top measured from the top of the page, so only the left margin is still to
  // be added across.
  void put(int page, const Piece& piece, double y) {
    const ReportObject& o = *piece.object;
    PreparedItem item;
    item.name = o.name;
    item.kind = o.kind;
    item.rect = piece.rect.translated(left_, y);
    item.lines = piece.lines;
    item.font = o.font;
    item.color = o.color;
    item.fill = o.fill;
    item.frame = o.frame;
    // Line widths come in the template's unit; zero or less asks for the thinnest line.
    const auto mm = [this](double width) { return width > 0 ? width * k_ : kThinLineMm; };
    item.frame.width = mm(o.frame.width);
    item.halign = o.halign;
    item.valign = piece.split ? VAlign::Top : o.valign;
    item.clip = !o.wordWrap;
    item.lineHeight = piece.lineHeight;
    item.lineWidth = mm(o.lineWidth);
    item.picture = o.picture;
    item.keepAspect = o.keepAspect;
    item.pictureAtTopLeft = o.pictureAtTopLeft;
    out_.pages[page].items.append(item);
    // Kept as indexes, not pointers, because later appends may move the items in memory.
    if (o.expressions) numbered_.append({page, int(out_.pages[page].items.size() - 1)});
  }

  // Runs after the last page is made: on the third of five pages, "[PAGE#]/[TOTALPAGES#]" becomes
  // "3/5". Only texts with `expressions` set are touched.
  void fillPageNumbers() {
    const QString total = QString::number(out_.pages.size());
    for (const auto& [page, index] : numbered_)
      for (QString& line : out_.pages[page].items[index].lines) {
        line.replace(QLatin1String("[PAGE#]"), QString::number(page + 1));
        line.replace(QLatin1String("[TOTALPAGES#]"), total);
      }
  }

  // A line of a text without word wrap ends at its box's edge, as the page shows it: the PDF
  // then holds no letters beyond the box (or the page), for a reader to select or search.
  void cutToBoxes() {
    for (PreparedPage& page : out_.pages)
      for (PreparedItem& item : page.items) {
        if (item.kind != ObjectKind::Text || !item.clip) continue;
        const double width = item.rect.width() - 2 * kTextPadding;
        for (QString& line : item.lines) line = FitLine(line, item.font, width);
      }
  }

  const Report& report_;
  QDateTime now_;
  PreparedReport out_;
  double k_ = 1;
  QSizeF size_;
  double top_ = 0, bottom_ = 0, left_ = 0;
  double footerHeight_ = 0;
  // The top of the next band on the last page, in millimetres from the page's edge.
  double y_ = 0;
  double fresh_ = 0;
  QList<const ReportBand*> headers_, footers_;
  // Page index and item index of each object whose text may hold page marks.
  QList<std::pair<int, int>> numbered_;
};

}  // namespace

PreparedReport Report::prepare(const QDateTime& now) const { return Layout(*this, now).run(); }
// The clock is read once, so date and time agree on all pages.
PreparedReport Report::prepare() const { return prepare(Now()); }

// ---------------------------------------------------------------------------------------------
// Templates.

namespace {

struct Parser {
  QString error;

  void fail(const QString& what) {
    if (error.isEmpty()) error = what;
  }

  // Absent and null both give the fallback. Any other value must name a colour; one that is not a
  // string reads as empty text and fails.
  QColor color(const QJsonValue& v, const QColor& fallback) {
    if (v.isUndefined() || v.isNull()) return fallback;
    const QColor c(v.toString());
    if (!c.isValid()) fail(QStringLiteral("colore non valido: ") + v.toString());
    return c;
  }

  // Only an absent value gives the fallback silently. Null or a value of another type reads as an
  // empty string, matches no word and fails, unlike in color().
  template <class E>
  E choice(const QJsonValue& v, std::initializer_list<std::pair<const char*, E>> options,
           E fallback) {
    if (v.isUndefined()) return fallback;
    for (const auto& [word, value] : options)
      if (v.toString() == QLatin1String(word)) return value;
    fail(QStringLiteral("valore non valido: ") + v.toString());
    return fallback;
  }

  ReportObject object(const QJsonObject& j) {
    ReportObject o;
    o.name = j.value(QLatin1String("name")).toString();
    o.kind = choice(j.value(QLatin1String("kind")),
                    {{"text", ObjectKind::Text},
                     {"line", ObjectKind::Line},
                     {"rectangle", ObjectKind::Rectangle},
                     {"picture", ObjectKind::Picture}},
                    ObjectKind::Text);
    // Positions and sizes stay in the template's unit, with 0 for missing ones; the layout scales
    // them.
    o.left = j.value(QLatin1String("left")).toDouble();
    o.top = j.value(QLatin1String("top")).toDouble();
    o.width = j.value(QLatin1String("width")).toDouble();
    o.height = j.value(QLatin1String("height")).toDouble();
    o.setText(j.value(QLatin1String("text")).toString());
    const QJsonObject f = j.value(QLatin1String("font")).toObject();
    o.font.family = f.value(QLatin1String("family")).toString(o.font.family);
    o.font.size = f.value(QLatin1String("size")).toDouble(o.font.size);
    o.font.bold = f.value(QLatin1String("bold")).toBool();
    o.font.italic = f.value(QLatin1String("italic")).toBool();
    o.font.underline = f.value(QLatin1String("underline")).toBool();
    o.color = color(j.value(QLatin1String("color")), o.color);
    // An invalid colour stands for no fill, which pieces() checks for.
    o.fill = color(j.value(QLatin1String("fill")), QColor());
    if (j.contains(QLatin1String("frame"))) {
      const QJsonObject fr = j.value(QLatin1String("frame")).toObject();
      // A frame without "sides" has all four; "tb" gives only the top and bottom lines.
      const QString sides = fr.value(QLatin1String("sides")).toString(QStringLiteral("ltrb"));
      o.frame.left = sides.contains(QLatin1Char('l'));
      o.frame.top = sides.contains(QLatin1Char('t'));
      o.frame.right = sides.contains(QLatin1Char('r'));
      o.frame.bottom = sides.contains(QLatin1Char('b'));
      o.frame.color = color(fr.value(QLatin1String("color")), o.frame.color);
      o.frame.width = fr.value(QLatin1String("width")).toDouble(o.frame.width);
    }
    o.halign =
        choice(j.value(QLatin1String("halign")),
               {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}},
               HAlign::Left);
    o.valign =
        choice(j.value(QLatin1String("valign")),
               {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}},
               VAlign::Top);
    o.wordWrap = j.value(QLatin1String("wordWrap")).toBool();
    o.expressions = j.value(QLatin1String("expressions")).toBool();
    o.canGrow = j.value(QLatin1String("canGrow")).toBool();
    o.lineHeight = j.value(QLatin1String("lineHeight")).toDouble();
    o.lineWidth = j.value(QLatin1String("lineWidth")).toDouble(o.lineWidth);
    o.keepAspect = j.value(QLatin1String("keepAspect")).toBool(true);
    o.pictureAtTopLeft =
        j.value(QLatin1String("pictureAnchor")).toString() == QLatin1String("topleft");
    if (j.contains(QLatin1String("picture"))) {
      const QString source = j.value(QLatin1String("picture")).toString();
      o.picture = QImage(source);
      // QImage is null both for a missing file and for one it cannot decode, so either rejects the
      // template.
      if (o.picture.isNull()) fail(QStringLiteral("immagine mancante: ") + source);
    }
    if (o.name.isEmpty()) fail(QStringLiteral("oggetto senza nome"));
    return o;
  }

  Report report(const QJsonObject& j) {
    Report r;
    r.name = j.value(QLatin1String("name")).toString();
    // A pixel is 1/96 inch, so 96 px make 25.4 mm. The factor applies to bands and objects only:
    // paper and margins are read as millimetres whatever the unit.
    r.unitMm = choice(j.value(QLatin1String("unit")), {{"mm", 1.0}, {"px", 25.4 / 96.0}}, 1.0);
    const QJsonObject p = j.value(QLatin1String("page")).toObject();
    const QJsonArray paper = p.value(QLatin1String("paper")).toArray();
    if (paper.size() == 2) {
      r.page.paperWidth = paper.at(0).toDouble();
      r.page.paperHeight = paper.at(1).toDouble();
    }
    r.page.orientation =
        choice(p.value(QLatin1String("orientation")),
               {{"portrait", PageOrientation::Portrait}, {"landscape", PageOrientation::Landscape}},
               PageOrientation::Portrait);
    const QJsonArray margins = p.value(QLatin1String("margins")).toArray();
    // Order: left, top, right, bottom. A list of any other length is ignored and the defaults
    // stay.
    if (margins.size() == 4) {
      r.page.marginLeft = margins.at(0).toDouble();
      r.page.marginTop = margins.at(1).toDouble();
      r.page.marginRight = margins.at(2).toDouble();
      r.page.marginBottom = margins.at(3).toDouble();
    }
    for (const QJsonValue& b : j.value(QLatin1String("bands")).toArray()) {
      const QJsonObject jb = b.toObject();
      ReportBand band;
      band.name = jb.value(QLatin1String("name")).toString();
      band.kind = choice(jb.value(QLatin1String("kind")),
                         {{"title", BandKind::ReportTitle},
                          {"header", BandKind::PageHeader},
                          {"data", BandKind::MasterData},
                          {"datafooter", BandKind::DataFooter},
                          {"footer", BandKind::PageFooter}},
                         BandKind::MasterData);
      band.height = jb.value(QLatin1String("height")).toDouble();
      band.allowSplit = jb.value(QLatin1String("split")).toBool();
      band.keepWithNext = jb.value(QLatin1String("keepWithNext")).toBool();
      for (const QJsonValue& o : jb.value(QLatin1String("objects")).toArray()) {
        // An object described once for a run of rows: "##" in its name becomes the row's
        // two-digit number and each row stands `step` units below the one before.
        const QJsonObject repeat = o.toObject().value(QLatin1String("repeat")).toObject();
        if (repeat.isEmpty()) {
          band.objects.append(object(o.toObject()));
          continue;
        }
        // Parsed once for all rows, so that its picture is loaded only once.
        const ReportObject first = object(o.toObject());
        const int count = repeat.value(QLatin1String("count")).toInt();
        const double step = repeat.value(QLatin1String("step")).toDouble();
        if (count < 1 || !first.name.contains(QLatin1String("##"))) {
          fail(QStringLiteral("ripetizione non valida: ") + first.name);
          continue;
        }
        // With top 10, step 6 and count 3, "row##" becomes row01, row02 and row03 at 10, 16 and
        // 22.
        for (int row = 1; row <= count; ++row) {
          ReportObject copy = first;
          copy.name.replace(QLatin1String("##"), TwoDigits(row));
          copy.top += (row - 1) * step;
          band.objects.append(copy);
        }
      }
      r.bands.append(band);
    }
    if (r.bands.isEmpty()) fail(QStringLiteral("modello senza bande"));
    return r;
  }
};

}  // namespace

// Returns either the whole template or a default Report, never a half-read one. `error` may be
// null and is left untouched on success.
Report ParseReport(const QByteArray& json, QString* error) {
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
  Parser parser;
  Report report;
  if (doc.isObject())
    report = parser.report(doc.object());
  else
    parser.fail(parseError.errorString());
  if (!parser.error.isEmpty()) {
    if (error) *error = parser.error;
    return Report();
  }
  return report;
}

// Templates are read from the program's Qt resources, by name without folder or extension.
Report LoadReport(const QString& file, QString* error) {
  QFile f(QStringLiteral(":/reports/%1.json").arg(file));
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("modello di stampa mancante: ") + file;
    return Report();
  }
  return ParseReport(f.readAll(), error);
}

QString PrintTimestampText(const QDateTime& now) {
  return QStringLiteral("Stampa eseguita in data ") + DateText(now.date()) +
         QStringLiteral(" alle ore ") + TimeText(now.time());
}

// One reading of the clock serves both parts, so the date and time cannot straddle midnight.
QString PrintTimestampText() { return PrintTimestampText(Now()); }
