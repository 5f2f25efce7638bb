#pragma once
// What every spreadsheet export does: the grid holds every record of the archive (ten empty
// rows for an empty one), "Esporta" writes the file whole with what was typed in an editable
// cell, an archive that cannot be read gives the access error and leaves an older file as it
// was, and a column that the grid's view cuts shows the beginning of its title.
// A family instantiates it with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Customers, ExportSuite, CustomerExportTraits);
// where the traits give, besides those of EditorListTest (the editor whose archive or open year
// is exported):
//   using Export = ...;                           // the export window's class
//   static constexpr const char* kFile;           // the spreadsheet file in the folder
//   static constexpr int kKeyColumn;              // the grid column that shows the key
//   static constexpr int kEditableColumn;         // a grid column the user may change
//   static QByteArray Record(const char* key);
// and, optionally, for an export with a selection step or an order of its own:
//   static void Select(Export&);             // makes the choice and shows the grid
//   static constexpr const char* kEmptyNotice;  // what the step says of an archive without records
//   static QByteArray RecordAt(const char* key, int index);  // the record at `index` of the file,
//                                            // for an export that sorts: in file order
#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <set>

#include "common/ui/record_editor.h"
#include "support/editor_lists.h"
#include "support/export_sheet.h"
#include "support/files.h"
#include "support/header_titles.h"

template <class Traits>
class ExportSuite : public EditorListTest<Traits> {
 protected:
  using Export = typename Traits::Export;
  void runExport(const std::function<void(Export&)>& use) {
    RunExportWindow<Export>(this->desktop, std::function<void(Export&)>([&](Export& w) {
                              if constexpr (requires { Traits::Select(w); }) Traits::Select(w);
                              use(w);
                            }));
  }
  static QByteArray RecordAt(const char* key, int index) {
    if constexpr (requires { Traits::RecordAt(key, index); })
      return Traits::RecordAt(key, index);
    else
      return Traits::Record(key);
  }
  // What the window says of an archive without records.
  static QStringList EmptyArchiveMessages() {
    if constexpr (requires { Traits::kEmptyNotice; })
      return {QString::fromUtf8(Traits::kEmptyNotice)};
    else
      return {};
  }
  QString filePath() const { return this->folder.file(QString::fromUtf8(Traits::kFile)); }
  QByteArray file() const { return ReadFileBytes(filePath()); }
  static QList<QStringList> Rows(const ExportWindow& w) {
    QList<QStringList> rows;
    for (int r = 0; r < w.grid()->model()->rowCount(); ++r) rows << GridRow(w, r);
    return rows;
  }
};

TYPED_TEST_SUITE_P(ExportSuite);

TYPED_TEST_P(ExportSuite, TheGridHoldsEveryRecordInFileOrderAndTenEmptyRowsForNone) {
  QList<QStringList> rows;
  this->runExport([&](typename TypeParam::Export& w) { rows = this->Rows(w); });
  ASSERT_EQ(rows.size(), 10);
  for (const QStringList& row : rows)
    for (qsizetype c = 1; c < row.size(); ++c) EXPECT_EQ(row[c].trimmed(), "") << c;
  EXPECT_EQ(this->messageTexts(), this->EmptyArchiveMessages());
  this->desktop.messages.clear();

  this->append(
      {this->RecordAt("Rossi", 0), this->RecordAt("Bianchi", 1), this->RecordAt("Verdi", 2)});
  this->runExport([&](typename TypeParam::Export& w) { rows = this->Rows(w); });
  ASSERT_EQ(rows.size(), 3);
  const char* keys[] = {"Rossi", "Bianchi", "Verdi"};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(rows[r][0], QString::number(r + 1));
    EXPECT_TRUE(rows[r][TypeParam::kKeyColumn].contains(keys[r]))
        << rows[r].join("|").toStdString();
  }
  EXPECT_TRUE(this->desktop.messages.isEmpty()) << this->messageTexts().join(" | ").toStdString();
}

TYPED_TEST_P(ExportSuite, EsportaWritesTheWholeFileWithTheCellBeingTyped) {
  this->append({this->RecordAt("Rossi", 0), this->RecordAt("Bianchi", 1)});
  const QByteArray archive = this->archive();
  ASSERT_TRUE(WriteFileBytes(this->filePath(), "un foglio esportato prima"));
  this->runExport([&](typename TypeParam::Export& w) {
    QAbstractItemModel* model = w.grid()->model();
    const QModelIndex cell = model->index(1, TypeParam::kEditableColumn);
    ASSERT_TRUE(model->flags(cell) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(1, TypeParam::kKeyColumn)) & Qt::ItemIsEditable);
    // The cell is still being typed when "Esporta" is clicked.
    w.grid()->setCurrentIndex(cell);
    w.grid()->edit(cell);
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("scritto qui"));
    QTest::mouseClick(Part(w, "cmdEsporta"), Qt::LeftButton);
  });
  const QByteArray written = this->file();
  EXPECT_TRUE(written.startsWith("<html")) << written.left(80).toStdString();
  EXPECT_TRUE(written.endsWith("</table></body></html>"));
  EXPECT_EQ(written.count("<tr>"), 3);  // the header and one row per record
  EXPECT_TRUE(written.contains("Rossi"));
  EXPECT_TRUE(written.contains("Bianchi"));
  const qsizetype typed = written.indexOf(">scritto qui</td>");
  EXPECT_GT(typed, written.lastIndexOf("<tr>"));  // in the second record's row
  EXPECT_EQ(this->archive(), archive);            // the grid is not the archive
  ASSERT_FALSE(this->desktop.messages.isEmpty());
  EXPECT_EQ(this->desktop.messages.last().kind, BoxKind::Confirm);
}

TYPED_TEST_P(ExportSuite, AnArchiveThatCannotBeReadShowsTheAccessErrorAndKeepsAnOlderFile) {
  this->breakArchive();
  const QByteArray older("un foglio esportato prima\r\n\x00\xE8", 28);
  ASSERT_TRUE(WriteFileBytes(this->filePath(), older));
  this->runExport([&](typename TypeParam::Export& w) {
    EXPECT_EQ(this->messageTexts(), QStringList{ArchiveAccessError});
    QTest::mouseClick(Part(w, "cmdEsporta"), Qt::LeftButton);
  });
  EXPECT_EQ(this->messageTexts(), (QStringList{ArchiveAccessError, ArchiveAccessError}));
  for (const RecordedMessage& m : this->desktop.messages) EXPECT_EQ(m.kind, BoxKind::Plain);
  EXPECT_EQ(this->file(), older);
  EXPECT_TRUE(this->desktop.opened.isEmpty());
}

// However the grid is scrolled, a column that its view cuts shows the beginning of its title in
// the part shown: a column at a time, as the grid scrolls, then a pixel at a time, as some styles
// scroll it, with columns cut at the left too.
TYPED_TEST_P(ExportSuite, AColumnCutByTheViewShowsTheBeginningOfItsTitle) {
  this->append({this->RecordAt("Rossi", 0), this->RecordAt("Bianchi", 1)});
  this->runExport([&](typename TypeParam::Export& w) {
    QTableView* grid = w.grid();
    QHeaderView* header = grid->horizontalHeader();
    QScrollBar* bar = grid->horizontalScrollBar();
    ASSERT_EQ(grid->model()->rowCount(), 2);
    ShownTitles met;
    const auto check = [&](int position) {
      SCOPED_TRACE("scrolled to " + std::to_string(position));
      bar->setValue(position);
      const ShownTitles shown = CheckShownTitles(header);
      met.cutLeft += shown.cutLeft;
      met.cutRight += shown.cutRight;
    };
    for (int column = 0; column <= bar->maximum(); ++column) check(column);
    EXPECT_GT(met.cutRight, 0) << "no column cut at the view's right edge";

    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Each column cut at the left with a third of it scrolled out of view, then with 40 pixels
    // left in view.
    std::set<int> positions;
    for (int section = 0; section < header->count(); ++section) {
      const int left = header->sectionPosition(section);
      const int size = header->sectionSize(section);
      for (const int position : {left + size / 3, left + size - 40})
        positions.insert(std::clamp(position, 0, bar->maximum()));
    }
    met = {};
    for (const int position : positions) check(position);
    EXPECT_GT(met.cutLeft, 0) << "no column cut at the view's left edge";
    EXPECT_GT(met.cutRight, 0) << "no column cut at the view's right edge";
  });
}

REGISTER_TYPED_TEST_SUITE_P(ExportSuite, TheGridHoldsEveryRecordInFileOrderAndTenEmptyRowsForNone,
                            EsportaWritesTheWholeFileWithTheCellBeingTyped,
                            AnArchiveThatCannotBeReadShowsTheAccessErrorAndKeepsAnOlderFile,
                            AColumnCutByTheViewShowsTheBeginningOfItsTitle);
