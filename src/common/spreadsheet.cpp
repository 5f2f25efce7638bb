#include "common/spreadsheet.h"

#include "common/cp1252.h"
#include "common/text.h"

namespace {
// What stands in a cell for a character the document cannot hold as it is; nothing for the
// others. A break stored in a field must not break the document's single line.
inline const char* CellEscape(char16_t c) {
  switch (c) {
    case u'&':
      return "&amp;";
    case u'<':
      return "&lt;";
    case u'>':
      return "&gt;";
    case u'"':
      return "&quot;";
    case u'\r':
      return "&#13;";
    case u'\n':
      return "&#10;";
    default:
      return nullptr;
  }
}
}  // namespace

QString EscapeCellText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (const char* escape = CellEscape(c.unicode()))
      out += QLatin1String(escape);
    else
      out += c;
  }
  return out;
}

namespace {
// EscapeCellText on text already in the western code page, appended to `out`: the code page
// keeps the escaped characters where ASCII has them.
void AppendEscapedBytes(QByteArray& out, QByteArrayView text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    // The plain run up to the next character to escape goes in whole.
    const char* run = p;
    const char* escape = nullptr;
    while (run < end && !(escape = CellEscape(char16_t(quint8(*run))))) ++run;
    out.append(p, run - p);
    if (run == end) return;
    out += escape;
    p = run + 1;
  }
}

bool IsBlankByte(char c) { return quint8(c) <= 32; }
}  // namespace

QByteArray ExcelHtmlHead(const QString& sheetName, std::span<const SheetHeader> header) {
  QString doc;
  doc += QLatin1String(
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
      "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
      "xmlns=\"http://www.w3.org/TR/REC-html40\">"
      "<head>"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "<!--[if gte mso 9]><xml>"
      "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>");
  doc += QLatin1String("<x:Name>") + sheetName + QLatin1String("</x:Name>");
  doc += QLatin1String(
      "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
      "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
      "<x:ProtectContents>False</x:ProtectContents>"
      "<x:ProtectObjects>False</x:ProtectObjects>"
      "<x:ProtectScenarios>False</x:ProtectScenarios>"
      "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
      "</xml><![endif]-->"
      "</head><body><table x:str>");
  doc += QLatin1String("<tr>");
  for (const SheetHeader& cell : header)
    doc += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=%1>%2</td>")
               .arg(cell.width)
               .arg(EscapeCellText(QString::fromUtf8(cell.text)));
  doc += QLatin1String("</tr>");
  return ToCp1252(doc);
}

void AppendExcelHtmlCell(QByteArray& out, bool alignRight, QByteArrayView cp1252Text) {
  // The text format code keeps codes such as "00184" text in LibreOffice as well, which
  // ignores the table's text marker.
  out += alignRight ? "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">"
                    : "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
  // Bytes 0..32 are the characters 0..32: trimming the bytes trims the text.
  const char* begin = cp1252Text.data();
  const char* end = begin + cp1252Text.size();
  while (begin < end && IsBlankByte(*begin)) ++begin;
  while (end > begin && IsBlankByte(end[-1])) --end;
  AppendEscapedBytes(out, QByteArrayView(begin, end - begin));
  out += "</td>";
}

void AppendExcelHtmlCell(QByteArray& out, bool alignRight, const QString& text) {
  AppendExcelHtmlCell(out, alignRight, QByteArrayView(ToCp1252(text)));
}

void AppendExcelHtmlRow(QByteArray& out, std::span<const SheetHeader> header,
                        const QStringList& row) {
  out += "<tr>";
  for (qsizetype i = 0; i < row.size(); ++i)
    AppendExcelHtmlCell(out, i < qsizetype(header.size()) && header[std::size_t(i)].alignRight,
                        row[i]);
  out += "</tr>";
}

QByteArray ExcelHtmlTail() { return QByteArrayLiteral("</table></body></html>"); }
