#pragma once
// The spreadsheet files of the export windows: one HTML document with the spreadsheet
// program's worksheet options, in Windows-1252, written as one line without any line break.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

struct SheetHeader {
  const char* text;
  int width;
  bool alignRight = false;  // the column's data cells (amounts)
};

// "&", "<", ">" and '"' as HTML entities, so that the spreadsheet shows the text as typed;
// CR and LF as character references, so that the document keeps to one line.
QString EscapeCellText(const QString& text);

// The spreadsheet document in pieces, for a writer that streams it row by row: the head (the
// worksheet `sheetName` up to the header row), one data row appended to `out` with each cell
// trimmed and escaped, the tail.
QByteArray ExcelHtmlHead(const QString& sheetName, std::span<const SheetHeader> header);
void AppendExcelHtmlRow(QByteArray& out, std::span<const SheetHeader> header,
                        const QStringList& row);
QByteArray ExcelHtmlTail();

// One data cell of a row, for a writer that has the cell's text in the western code page
// already (straight from a record): trimmed and escaped as AppendExcelHtmlRow does it.
void AppendExcelHtmlCell(QByteArray& out, bool alignRight, QByteArrayView cp1252Text);
void AppendExcelHtmlCell(QByteArray& out, bool alignRight, const QString& text);
