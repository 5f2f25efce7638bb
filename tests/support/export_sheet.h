#pragma once
// The spreadsheet export windows as tests drive them: an archive filled record by record, the
// window run as its owner runs it, its grid read row by row, and the document its file must
// hold, written out piece by piece.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <span>
#include <utility>

#include "common/cp1252.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/ui/export_window.h"
#include "support/fake_desktop.h"

using RecordFields = std::initializer_list<std::pair<const char*, const char*>>;

// Appends a record with the given fields (the others empty) to the archive at `path`.
inline void AppendRecord(const QString& path, const RecordLayout& layout, RecordFields fields) {
  RecordBuffer record(layout);
  for (const auto& [field, value] : fields) record.setText(field, QString::fromUtf8(value));
  RecordFile file(path, layout.size());
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.append(record.bytes()));
}

// Opens the export window W as its owner does; `use` runs while it is shown.
template <class W>
void RunExportWindow(FakeDesktop& desktop, const std::function<void(W&)>& use) {
  QWidget owner;
  desktop.onModal = [&](QDialog& window) {
    if (auto* shown = qobject_cast<W*>(&window)) use(*shown);
  };
  ShowOnDemand<W>(&owner);
  desktop.onModal = nullptr;
}

// Every cell of a grid row, the row number first.
inline QStringList GridRow(const ExportWindow& w, int row) {
  QStringList cells;
  const QAbstractItemModel* model = w.grid()->model();
  for (int c = 0; c < model->columnCount(); ++c) cells << model->index(row, c).data().toString();
  return cells;
}

struct SheetHeaderCell {
  const char* text;
  const char* width;
};

// The whole file: the worksheet's options, the header row, then `rows` with each cell as it
// must stand in the file; in Windows-1252, on one line.
inline QByteArray ExpectedSheet(const char* sheetName, std::span<const SheetHeaderCell> header,
                                const QList<QStringList>& rows) {
  QString doc =
      QStringLiteral(
          "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
          "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
          "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" "
          "content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
          "<x:ExcelWorksheets><x:ExcelWorksheet><x:Name>%1</x:Name>"
          "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
          "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
          "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False"
          "</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
          "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>")
          .arg(QString::fromUtf8(sheetName));
  for (const SheetHeaderCell& cell : header)
    doc += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=%1>%2</td>")
               .arg(QString::fromUtf8(cell.width), QString::fromUtf8(cell.text));
  doc += QStringLiteral("</tr>");
  for (const QStringList& row : rows) {
    EXPECT_EQ(row.size(), qsizetype(header.size()));
    doc += QStringLiteral("<tr>");
    for (const QString& cell : row)
      doc += QStringLiteral("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">%1</td>").arg(cell);
    doc += QStringLiteral("</tr>");
  }
  return ToCp1252(doc + QStringLiteral("</table></body></html>"));
}

// The grid's columns: "N." then the header cells, each with its grid width (`gridWidths`
// counts the row-number column first).
inline void ExpectGridColumns(const ExportWindow& w, std::span<const SheetHeaderCell> header,
                              std::span<const int> gridWidths) {
  const QAbstractItemModel* model = w.grid()->model();
  ASSERT_EQ(model->columnCount(), qsizetype(header.size()) + 1);
  ASSERT_EQ(gridWidths.size(), header.size() + 1);
  for (int c = 0; c < model->columnCount(); ++c) {
    EXPECT_EQ(w.grid()->columnWidth(c), gridWidths[std::size_t(c)]) << c;
    EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(),
              c == 0 ? QStringLiteral("N.") : QString::fromUtf8(header[std::size_t(c - 1)].text))
        << c;
  }
}

// The titles of the help windows that the export window W shows when its help runs.
template <class W>
QStringList ExportHelpTitles(FakeDesktop& desktop) {
  QStringList titles;
  desktop.onModal = [&](QDialog& shown) {
    if (auto* exp = qobject_cast<W*>(&shown))
      exp->cmdGuidaClick();
    else if (auto* heading = shown.findChild<QLabel*>("lblTitolo"))
      titles << heading->text();
  };
  QWidget owner;
  ShowOnDemand<W>(&owner);
  desktop.onModal = nullptr;
  return titles;
}
