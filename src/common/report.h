#pragma once
// Printed documents. A template (forms/reports/<file>.json) is a page setup and a list of bands
// holding named objects: texts, lines, rectangles and pictures. Windows find objects by name and
// fill them; prepare() lays the bands out into pages, and the printer, the preview and the PDF
// writer all draw that same prepared report.
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

enum class ObjectKind { Text, Line, Rectangle, Picture };
// Title bands open the first page, page headers and footers stand on every page, data bands
// follow one another and may split across pages when they allow it, and a footer of the data
// follows the last of them once, where it ends (on the next page when no room is left).
enum class BandKind { ReportTitle, PageHeader, MasterData, DataFooter, PageFooter };
enum class PageOrientation { Portrait, Landscape };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct ReportFont {
  QString family = QStringLiteral("Arial");
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// A thin line, where a template gives no width: one pixel on the screen, in millimetres.
inline constexpr double kThinLineMm = 25.4 / 96;

// Sides of an object's frame. Widths here and in the objects are in the template's units; 0 is
// a thin line.
struct ReportFrame {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
  QColor color = Qt::black;
  double width = 0;
  bool any() const { return left || top || right || bottom; }
};

class ReportObject {
 public:
  QString name;
  ObjectKind kind = ObjectKind::Text;
  // Position inside the band and size, in the template's units.
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  // Texts are kept as lines; an object without word wrap cuts its lines at its edges.
  ReportFont font;
  QColor color = Qt::black;  // text, line and border colour
  QColor fill;               // invalid: no fill
  ReportFrame frame;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool wordWrap = false;
  // "[DATE]", "[TIME]", "[PAGE#]" and "[TOTALPAGES#]" are replaced only where this is set,
  // so a value typed by the user is always printed as typed.
  bool expressions = false;
  bool canGrow = false;   // grows to hold all its lines (and its band with it)
  double lineHeight = 0;  // distance of two lines; 0: from the font
  double lineWidth = 0;   // lines and rectangle borders

  // Pictures: drawn into the object's box, keeping their proportions when asked.
  QImage picture;
  bool keepAspect = true;
  bool pictureAtTopLeft = false;  // a kept-aspect picture stands at the top-left corner of its box

  // The whole text; line breaks (CR LF, CR or LF) start new lines; an empty text has none.
  void setText(const QString& text);
  QString text() const { return lines_.join(QLatin1Char('\n')); }
  void clear() { lines_.clear(); }
  // One more line, also an empty one.
  void addLine(const QString& line) { lines_.append(line); }
  const QStringList& lines() const { return lines_; }

 private:
  QStringList lines_;
};

struct ReportBand {
  QString name;
  BandKind kind = BandKind::MasterData;
  double height = 0;  // template units
  bool allowSplit = false;
  // Starts a new page rather than stand at the foot of one without the start of the next band
  // (a heading and its first line).
  bool keepWithNext = false;
  QList<ReportObject> objects;
};

struct PageSetup {
  double paperWidth = 210;  // millimetres, as the paper stands in portrait
  double paperHeight = 297;
  PageOrientation orientation = PageOrientation::Portrait;
  double marginLeft = 10;  // millimetres
  double marginTop = 10;
  double marginRight = 10;
  double marginBottom = 10;
  // The sheet as it lies, in millimetres.
  QSizeF size() const;
};

// One drawn object of a prepared page; positions and sizes in millimetres from the sheet's
// top-left corner.
struct PreparedItem {
  QString name;
  ObjectKind kind = ObjectKind::Text;
  QRectF rect;
  QStringList lines;
  ReportFont font;
  QColor color;
  QColor fill;
  ReportFrame frame;  // width in millimetres, never 0
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool clip = true;       // lines are cut at the box's edges
  double lineHeight = 0;  // millimetres
  double lineWidth = 0;   // millimetres, never 0
  QImage picture;
  bool keepAspect = true;
  bool pictureAtTopLeft = false;

  // Top of the first line, after the vertical alignment.
  double textTop() const;
  // The picture's place in the box, centred when it keeps its proportions.
  QRectF pictureRect() const;
};

struct PreparedPage {
  QSizeF size;  // millimetres
  PageOrientation orientation = PageOrientation::Portrait;
  QList<PreparedItem> items;
};

struct PreparedReport {
  QString name;
  QList<PreparedPage> pages;

  // Every drawn part of the named object, page after page.
  QList<const PreparedItem*> items(const QString& name) const;
  // The lines of the named object, its parts on all pages joined.
  QStringList lines(const QString& name) const;
};

// Horizontal gap between a text's box and its lines, in millimetres.
inline constexpr double kTextPadding = 0.5;

class Report {
 public:
  QString name;       // the template's name ("Scheda informativa")
  double unitMm = 1;  // one template unit in millimetres
  PageSetup page;
  QList<ReportBand> bands;

  bool isValid() const { return !bands.isEmpty(); }
  ReportObject* findObject(const QString& name);
  ReportBand* findBand(const QString& name);

  // Lays the bands out into pages afresh; `now` fills the date and time expressions.
  PreparedReport prepare(const QDateTime& now) const;
  PreparedReport prepare() const;
};

// Reads a template; on failure the report is not valid and `error` tells why.
Report ParseReport(const QByteArray& json, QString* error = nullptr);
// The template ":/reports/<file>.json" compiled into the program.
Report LoadReport(const QString& file, QString* error = nullptr);

// "Stampa eseguita in data dd/mm/yyyy alle ore HH:mm:ss", the footer of printed cards.
QString PrintTimestampText(const QDateTime& now);
QString PrintTimestampText();
