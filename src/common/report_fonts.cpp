/*
 * Measures text with libharu's metrics for the PDF standard fonts and breaks lines by those
 * measures. A ReportFont is first mapped to a standard font name, under which MetricsFont keeps
 * the font's handle for later calls. WrapLine gathers words while they fit and turns to FitLine
 * for a word wider than the box; both judge every candidate by TextWidthMm, so cutting and
 * wrapping agree.
 */
#include "common/report_fonts.h"

#include <hpdf.h>

#include <QHash>
#include <algorithm>
#include <memory>

#include "common/cp1252.h"
#include "common/report.h"

namespace {

constexpr double kPointMm = 25.4 / 72.0;

// With a handler that does nothing, a libharu failure shows only in what the call returns, hence
// the null checks below.
void IgnoreError(HPDF_STATUS, HPDF_STATUS, void*) {}

// A document kept only to ask the standard fonts for their metrics.
HPDF_Font MetricsFont(const ReportFont& font) {
  struct DocDeleter {
    void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
  };
  // The cached handles belong to this document, so it has to live as long as they do.
  static std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocDeleter> doc(
      HPDF_New(IgnoreError, nullptr));
  static QHash<QByteArray, HPDF_Font> fonts;
  const QByteArray name = StandardFontName(font);
  auto it = fonts.find(name);
  if (it == fonts.end())
    it = fonts.insert(name,
                      doc ? HPDF_GetFont(doc.get(), name.constData(), "WinAnsiEncoding") : nullptr);
  return *it;
}

}  // namespace

QByteArray StandardFontName(const ReportFont& font) {
  const QString family = font.family.trimmed().toLower();
  QByteArray base;
  if (family.startsWith(QLatin1String("courier")))
    base = "Courier";
  else if (family.startsWith(QLatin1String("times")))
    base = "Times";
  else
    base = "Helvetica";
  // Plain "Times" is no standard font name, and its slanted cut is Italic, not Oblique.
  if (base == "Times") {
    if (font.bold && font.italic) return "Times-BoldItalic";
    if (font.bold) return "Times-Bold";
    if (font.italic) return "Times-Italic";
    return "Times-Roman";
  }
  if (font.bold && font.italic) return base + "-BoldOblique";
  if (font.bold) return base + "-Bold";
  if (font.italic) return base + "-Oblique";
  return base;
}

double TextWidthMm(const ReportFont& font, const QString& text) {
  HPDF_Font f = MetricsFont(font);
  const QByteArray bytes = ToCp1252(text);
  // Without a font every text measures 0, so lines are neither cut nor wrapped.
  if (!f || bytes.isEmpty()) return 0;
  const HPDF_TextWidth w = HPDF_Font_TextWidth(
      f, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), HPDF_UINT(bytes.size()));
  // Metrics are in thousandths of the font size: 1000 at 10 points gives 3.53 mm.
  return w.width / 1000.0 * font.size * kPointMm;
}

double FontAscentMm(const ReportFont& font) {
  HPDF_Font f = MetricsFont(font);
  return (f ? HPDF_Font_GetAscent(f) : 750) / 1000.0 * font.size * kPointMm;
}

double FontDescentMm(const ReportFont& font) {
  HPDF_Font f = MetricsFont(font);
  return -(f ? HPDF_Font_GetDescent(f) : -250) / 1000.0 * font.size * kPointMm;
}

double DefaultLineHeightMm(const ReportFont& font) { return font.size * 1.15 * kPointMm; }

QString FitLine(const QString& line, const ReportFont& font, double width) {
  if (TextWidthMm(font, line) <= width) return line;
  // Widths grow with every letter: the longest start that fits is found by halving.
  qsizetype fits = 0, fails = line.size();
  // The start of `fits` letters fits and that of `fails` does not; with 5 of 8 letters fitting, 4,
  // 6 and 5 are tried.
  while (fails - fits > 1) {
    const qsizetype n = (fits + fails) / 2;
    (TextWidthMm(font, line.left(n)) <= width ? fits : fails) = n;
  }
  return line.left(fits);
}

QStringList WrapLine(const QString& line, const ReportFont& font, double width) {
  auto fits = [&](const QString& text) { return TextWidthMm(font, text) <= width; };
  // Words keep the blanks in front of them.
  QStringList words;
  QString word;
  for (QChar c : line) {
    // "a  b" gives "a" and "  b"; blanks opening the line stay with its first word.
    if (c == QLatin1Char(' ') && !word.trimmed().isEmpty()) {
      words.append(word);
      word.clear();
    }
    word.append(c);
  }
  words.append(word);

  QStringList out;
  QString current;
  for (QString w : words) {
    if (fits(current + w)) {
      current += w;
      continue;
    }
    if (!current.isEmpty()) {
      out.append(current);
      current.clear();
      // The blanks at the break are not carried to the new line.
      int lead = 0;
      while (lead < w.size() && w.at(lead) == QLatin1Char(' ')) ++lead;
      w = w.mid(lead);
    }
    while (!w.isEmpty() && !fits(w)) {
      // At least one letter a line, however narrow the box.
      const qsizetype n = std::max<qsizetype>(1, FitLine(w, font, width).size());
      out.append(w.left(n));
      w = w.mid(n);
    }
    // The rest of a cut word opens the next line, where further words may join it.
    current = w;
  }
  // An empty line still yields one empty piece, so it keeps its height.
  if (!current.isEmpty() || out.isEmpty()) out.append(current);
  return out;
}
