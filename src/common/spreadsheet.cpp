#include "common/spreadsheet.h"

#include "common/cp1252.h"
#include "common/text.h"

QString EscapeCellText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case u'&':
        out += QLatin1String("&amp;");
        break;
      case u'<':
        out += QLatin1String("&lt;");
        break;
      case u'>':
        out += QLatin1String("&gt;");
        break;
      case u'"':
        out += QLatin1String("&quot;");
        break;
      // A break stored in a field must not break the document's single line.
      case u'\r':
        out += QLatin1String("&#13;");
        break;
      case u'\n':
        out += QLatin1String("&#10;");
        break;
      default:
        out += c;
    }
  }
  return out;
}

namespace {
// EscapeCellText in the western code page, appended to `out`; a text of plain ASCII, as most
// cells are, goes straight in without a text in between.
void AppendCellBytes(QByteArray& out, const QString& text) {
  const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i)
    if (p[i] >= 0x80) {
      out += ToCp1252(EscapeCellText(text));
      return;
    }
  for (qsizetype i = 0; i < n; ++i) {
    switch (p[i]) {
      case u'&':
        out += "&amp;";
        break;
      case u'<':
        out += "&lt;";
        break;
      case u'>':
        out += "&gt;";
        break;
      case u'"':
        out += "&quot;";
        break;
      case u'\r':
        out += "&#13;";
        break;
      case u'\n':
        out += "&#10;";
        break;
      default:
        out += char(p[i]);
    }
  }
}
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

void AppendExcelHtmlRow(QByteArray& out, std::span<const SheetHeader> header,
                        const QStringList& row) {
  out += "<tr>";
  for (qsizetype i = 0; i < row.size(); ++i) {
    const bool right = i < qsizetype(header.size()) && header[std::size_t(i)].alignRight;
    // The text format code keeps codes such as "00184" text in LibreOffice as well, which
    // ignores the table's text marker.
    out += right ? "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">"
                 : "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
    AppendCellBytes(out, Trim(row[i]));
    out += "</td>";
  }
  out += "</tr>";
}

QByteArray ExcelHtmlTail() { return QByteArrayLiteral("</table></body></html>"); }
