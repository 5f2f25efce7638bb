/*
 * Draws a prepared report into a PDF in memory with the libharu library, and can write the result
 * to a file. PdfDocument adds a page for each prepared page and hands its items, in order, to a
 * PdfPainter, so later items lie over earlier ones. Library errors reach a HaruError through
 * RecordError and picture failures the painter's own text; either one leaves the result empty.
 */
#include "common/pdf_writer.h"

#include <hpdf.h>

#include <QBuffer>
#include <QHash>
#include <QImageWriter>

#include "common/cp1252.h"
#include "common/picture.h"
#include "common/report.h"
#include "common/report_fonts.h"
#include "common/whole_file.h"

namespace {

// A point is 1/72 inch and an inch 25.4 mm: 210 mm are about 595.28 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// The first library error of one document; HPDF_OK means none so far. It must live as long as the
// document, whose error handler writes into it.
struct HaruError {
  HPDF_STATUS code = HPDF_OK;
  HPDF_STATUS detail = 0;
};

// Keeps only the first error, since later ones may merely follow from it. It returns normally, so
// drawing runs on and PdfDocument checks the code at the end.
void RecordError(HPDF_STATUS code, HPDF_STATUS detail, void* data) {
  auto* error = static_cast<HaruError*>(data);
  if (error->code == HPDF_OK) *error = {code, detail};
}

// The picture as JPEG of quality 95; transparent parts become white.
QByteArray JpegBytes(const QImage& picture) {
  // JPEG has no transparency.
  const QImage flat = OnWhite(picture);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(95);
  return writer.write(flat) ? bytes : QByteArray();
}

// Draws the items of one page. Positions and sizes come in millimetres from the page's top left
// corner and are converted only when handed to the library. The fonts are looked up anew for each
// page, while the pictures belong to the whole document.
class PdfPainter {
 public:
  // `images` keeps the pictures already in the document, so that each is stored once.
  PdfPainter(HPDF_Doc doc, HPDF_Page page, double pageHeight, QHash<qint64, HPDF_Image>& images)
      : doc_(doc), page_(page), height_(pageHeight), images_(images) {}

  void item(const PreparedItem& item) {
    switch (item.kind) {
      case ObjectKind::Text:
        // The box goes first, so that its fill lies behind the text.
        box(item);
        text(item);
        break;
      case ObjectKind::Rectangle:
        box(item);
        break;
      case ObjectKind::Line:
        line(item);
        break;
      case ObjectKind::Picture:
        picture(item);
        box(item);
        break;
    }
  }

  // Stays empty unless a picture cannot be turned into JPEG. Drawing goes on after that;
  // PdfDocument reads this once the page is done.
  QString failure;

 private:
  double x(double mm) const { return mm * kPointsPerMm; }
  // PDF measures upwards from the bottom edge: on a page 297 mm high, 10 mm from the top is 287 mm
  // up, about 813.54 points.
  double y(double mm) const { return (height_ - mm) * kPointsPerMm; }

  void setFill(const QColor& c) { HPDF_Page_SetRGBFill(page_, c.redF(), c.greenF(), c.blueF()); }
  void setStroke(const QColor& c, double widthMm) {
    HPDF_Page_SetRGBStroke(page_, c.redF(), c.greenF(), c.blueF());
    // At least 0.1 points, because PDF takes a width of 0 as the thinnest line the device can
    // draw.
    HPDF_Page_SetLineWidth(page_, std::max(widthMm * kPointsPerMm, 0.1));
  }
  void segment(double x1, double y1, double x2, double y2) {
    HPDF_Page_MoveTo(page_, x(x1), y(y1));
    HPDF_Page_LineTo(page_, x(x2), y(y2));
    HPDF_Page_Stroke(page_);
  }

  void box(const PreparedItem& item) {
    const QRectF& r = item.rect;
    if (item.fill.isValid() && item.fill.alpha() > 0) {
      setFill(item.fill);
      // The library wants the lower left corner, hence bottom() and not top().
      HPDF_Page_Rectangle(page_, x(r.left()), y(r.bottom()), r.width() * kPointsPerMm,
                          r.height() * kPointsPerMm);
      HPDF_Page_Fill(page_);
    }
    const ReportFrame& f = item.frame;
    // A rectangle with no frame side set is outlined in its own colour and line width; otherwise
    // only the chosen sides are drawn, in the frame's.
    if (item.kind == ObjectKind::Rectangle && !f.any()) {
      setStroke(item.color, item.lineWidth);
      HPDF_Page_Rectangle(page_, x(r.left()), y(r.bottom()), r.width() * kPointsPerMm,
                          r.height() * kPointsPerMm);
      HPDF_Page_Stroke(page_);
      return;
    }
    if (!f.any()) return;
    setStroke(f.color, f.width);
    if (f.top) segment(r.left(), r.top(), r.right(), r.top());
    if (f.bottom) segment(r.left(), r.bottom(), r.right(), r.bottom());
    if (f.left) segment(r.left(), r.top(), r.left(), r.bottom());
    if (f.right) segment(r.right(), r.top(), r.right(), r.bottom());
  }

  void line(const PreparedItem& item) {
    setStroke(item.color, item.lineWidth);
    segment(item.rect.left(), item.rect.top(), item.rect.right(), item.rect.bottom());
  }

  HPDF_Font font(const ReportFont& f) {
    const QByteArray name = StandardFontName(f);
    auto it = fonts_.find(name);
    if (it == fonts_.end())
      it = fonts_.insert(name, HPDF_GetFont(doc_, name.constData(), "WinAnsiEncoding"));
    return *it;
  }

  void text(const PreparedItem& item) {
    if (item.lines.isEmpty()) return;
    const QRectF& r = item.rect;
    HPDF_Font f = font(item.font);
    if (!f) return;
    const double lh = item.lineHeight;
    const double top = item.textTop();
    const double ascent = FontAscentMm(item.font);
    const double descent = FontDescentMm(item.font);

    // A clip can only be undone by restoring the saved state, so every path from here must reach
    // the GRestore.
    HPDF_Page_GSave(page_);
    if (item.clip) {
      HPDF_Page_Rectangle(page_, x(r.left()), y(r.bottom()), r.width() * kPointsPerMm,
                          r.height() * kPointsPerMm);
      // The clip takes effect when the path ends, and EndPath ends it without painting it.
      HPDF_Page_Clip(page_);
      HPDF_Page_EndPath(page_);
    }
    for (int i = 0; i < item.lines.size(); ++i) {
      const QString& line = item.lines.at(i);
      // Only the drawing is skipped: the index still counts, so an empty line keeps its height.
      if (line.isEmpty()) continue;
      // The height left over by ascent and descent is halved above and below: with line height 5,
      // ascent 3 and descent 1, the first baseline lies 3.5 mm below the top.
      const double baseline = top + i * lh + (lh - (ascent + descent)) / 2 + ascent;
      const double width = TextWidthMm(item.font, line);
      double left = r.left() + kTextPadding;
      if (item.halign == HAlign::Center) left = r.left() + (r.width() - width) / 2;
      if (item.halign == HAlign::Right) left = r.right() - kTextPadding - width;
      setFill(item.color);
      HPDF_Page_BeginText(page_);
      HPDF_Page_SetFontAndSize(page_, f, item.font.size);
      HPDF_Page_TextOut(page_, x(left), y(baseline), ToCp1252(line).constData());
      HPDF_Page_EndText(page_);
      if (item.font.underline) {
        setStroke(item.color, item.font.size * 0.05 / kPointsPerMm);
        const double under = baseline + descent * 0.4;
        segment(left, under, left + width, under);
      }
    }
    HPDF_Page_GRestore(page_);
  }

  void picture(const PreparedItem& item) {
    if (item.picture.isNull()) return;
    // Copies of one image share their cache key, so a picture repeated on many pages is converted
    // and stored once.
    const qint64 key = item.picture.cacheKey();
    auto it = images_.find(key);
    if (it == images_.end()) {
      const QByteArray jpeg = JpegBytes(item.picture);
      if (jpeg.isEmpty()) {
        failure =
            QStringLiteral("l'immagine \"%1\" non può essere convertita in JPEG").arg(item.name);
        return;
      }
      // A failed load is kept as null too, so later uses skip the picture without trying again.
      it = images_.insert(
          key, HPDF_LoadJpegImageFromMem(doc_, reinterpret_cast<const HPDF_BYTE*>(jpeg.constData()),
                                         HPDF_UINT(jpeg.size())));
    }
    if (!*it) return;
    const QRectF r = item.pictureRect();
    HPDF_Page_DrawImage(page_, *it, x(r.left()), y(r.bottom()), r.width() * kPointsPerMm,
                        r.height() * kPointsPerMm);
  }

  HPDF_Doc doc_;
  HPDF_Page page_;
  double height_;
  QHash<QByteArray, HPDF_Font> fonts_;
  QHash<qint64, HPDF_Image>& images_;
};

}  // namespace

// Returns the whole document, or an empty array with the cause in `reason` when that is not null.
QByteArray PdfDocument(const PreparedReport& report, const PdfInfo& info, QString* reason) {
  HaruError error;
  HPDF_Doc doc = HPDF_New(RecordError, &error);
  if (!doc) {
    if (reason) *reason = QStringLiteral("memoria insufficiente per creare il documento PDF");
    return {};
  }
  HPDF_SetCompressionMode(doc, HPDF_COMP_NONE);
  const auto setInfo = [&](HPDF_InfoType type, const QString& value) {
    if (!value.isEmpty()) HPDF_SetInfoAttr(doc, type, ToCp1252(value).constData());
  };
  setInfo(HPDF_INFO_TITLE, info.title);
  setInfo(HPDF_INFO_SUBJECT, info.subject);
  setInfo(HPDF_INFO_AUTHOR, info.author);
  setInfo(HPDF_INFO_CREATOR, info.creator);

  QString failure;
  QHash<qint64, HPDF_Image> images;
  for (const PreparedPage& prepared : report.pages) {
    HPDF_Page page = HPDF_AddPage(doc);
    HPDF_Page_SetWidth(page, prepared.size.width() * kPointsPerMm);
    HPDF_Page_SetHeight(page, prepared.size.height() * kPointsPerMm);
    PdfPainter painter(doc, page, prepared.size.height(), images);
    for (const PreparedItem& item : prepared.items) painter.item(item);
    // The first page with a picture failure supplies the message.
    if (failure.isEmpty()) failure = painter.failure;
  }

  QByteArray bytes;
  if (failure.isEmpty() && error.code == HPDF_OK && HPDF_SaveToStream(doc) == HPDF_OK) {
    bytes.resize(qsizetype(HPDF_GetStreamSize(doc)));
    // The size goes in as the room available and comes back as the bytes read; a short read is
    // dropped below rather than returned as a cut document.
    HPDF_UINT32 size = HPDF_UINT32(bytes.size());
    HPDF_ResetStream(doc);
    HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (size != HPDF_UINT32(bytes.size())) bytes.clear();
  }
  HPDF_Free(doc);
  if (bytes.isEmpty() && reason) {
    *reason = !failure.isEmpty()
                  ? failure
                  : QStringLiteral("errore del generatore PDF (codice 0x%1, dettaglio %2)")
                        .arg(error.code, 4, 16, QLatin1Char('0'))
                        .arg(error.detail);
  }
  return bytes;
}

bool WritePdf(const PreparedReport& report, const PdfInfo& info, const QString& path,
              QString* reason) {
  // The file is touched only once a complete document exists, so a failure while drawing leaves
  // the contents at `path` as they were.
  const QByteArray bytes = PdfDocument(report, info, reason);
  return !bytes.isEmpty() && ReplaceFileContents(path, bytes, reason);
}
