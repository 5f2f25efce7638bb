#pragma once
// The PDF's standard fonts stand in for the families the templates are drawn in (Arial, Verdana
// and Tahoma: Helvetica; Courier New: Courier; Times New Roman: Times). Their metrics also break
// wrapped texts into lines, so that the printer and the PDF break at the same words.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct ReportFont;

// Name of the standard font, in its bold and italic cut ("Helvetica-BoldOblique").
QByteArray StandardFontName(const ReportFont& font);
// Width of the text in millimetres.
double TextWidthMm(const ReportFont& font, const QString& text);
// Height above and depth below the baseline, in millimetres.
double FontAscentMm(const ReportFont& font);
double FontDescentMm(const ReportFont& font);
// Distance of two lines when the template gives none, in millimetres.
double DefaultLineHeightMm(const ReportFont& font);
// The longest start of the line that fits `width` millimetres: what a box without word wrap
// shows of a value wider than itself.
QString FitLine(const QString& line, const ReportFont& font, double width);
// Breaks one line at blanks so that every piece fits `width` millimetres; a word longer than
// the width is broken between letters.
QStringList WrapLine(const QString& line, const ReportFont& font, double width);
