#include "common/ui/export_window.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "common/grid_sort.h"
#include "common/program_folder.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/spreadsheet.h"
#include "common/text.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/design_font.h"
#include "common/ui/module_frame.h"
#include "common/ui/record_editor.h"
#include "common/ui/widgets.h"
#include "common/whole_file.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 560;
constexpr int kRowHeight = 21;

constexpr CommandHint kHints[] = {
    {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questo ambiente di lavoro."},
};

// The grid's cells: column 0 the row number, then one column per exported value.
class ExportModel final : public QAbstractTableModel {
 public:
  ExportModel(const ExportWindowSetup& setup, QObject* parent)
      : QAbstractTableModel(parent), setup_(setup) {
    setRowCount(ExportWindow::kDesignRows);
  }

  void setRowCount(int rows) {
    beginResetModel();
    rows_ = QList<QStringList>(rows, QStringList(columnCount()));
    endResetModel();
  }
  void setRow(int row, const QStringList& cells) {
    rows_[row] = cells;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  }
  const QList<QStringList>& rows() const { return rows_; }
  void setRows(QList<QStringList> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(setup_.columns.size()) + 1;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return rows_.at(index.row()).at(index.column());
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    rows_[index.row()][index.column()] = value.toString();
    emit dataChanged(index, index);
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() > 0 && setup_.columns.at(std::size_t(index.column() - 1)).editable)
      f |= Qt::ItemIsEditable;
    return f;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("N.")
                        : QString::fromUtf8(setup_.columns.at(std::size_t(section - 1)).header);
  }

 private:
  const ExportWindowSetup& setup_;
  QList<QStringList> rows_;
};

}  // namespace

// The grid hands a cell still being edited to its model before the export reads it, so the
// file gets what the user sees.
class ExportGrid final : public QTableView {
 public:
  using QTableView::QTableView;
  void commitOpenEditors() {
    for (QWidget* editor : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (editor->isVisible() && state() == EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
      }
  }
};

ExportWindow::ExportWindow(QWidget* owner, const ExportWindowSetup& setup)
    : OnDemandWindow(owner, QString::fromUtf8(setup.objectName), QString::fromUtf8(setup.caption)),
      setup_(setup) {
  RemoveTitleBarButtons(this);
  FixClientSize(this, kWidth, kHeight);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setGeometry(0, 0, kWidth, kHeight);
  PaintPanelGradient(panel);

  grdRecords_ = new ExportGrid(panel);
  grdRecords_->setObjectName(QStringLiteral("grdRecords"));
  grdRecords_->setGeometry(12, 12, kWidth - 24, 470);
  grdRecords_->setModel(new ExportModel(setup_, grdRecords_));
  grdRecords_->setAlternatingRowColors(true);
  grdRecords_->verticalHeader()->hide();
  grdRecords_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grdRecords_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  grdRecords_->setColumnWidth(0, 60);
  for (std::size_t c = 0; c < setup_.columns.size(); ++c)
    grdRecords_->setColumnWidth(int(c) + 1, setup_.columns[c].gridWidth);

  panInfo_ = BuildStatusStrip(panel, QRect(12, 494, 506, 48),
                              QStringLiteral("Esportazione archivio in Microsoft Excel."));
  auto* cmdEsporta = new ImageButton(panel, QStringLiteral("cmdEsporta"),
                                     QStringLiteral(":/pictures/exp_excel.png"), 146, 38);
  cmdEsporta->move(530, 499);
  auto* cmdGuida = new ImageButton(panel, QStringLiteral("cmdGuida"),
                                   QStringLiteral(":/pictures/cmd_guida.png"), 146, 38);
  cmdGuida->move(684, 499);
  auto* cmdEsci = new ImageButton(panel, QStringLiteral("cmdEsci"),
                                  QStringLiteral(":/pictures/cmd_esci.png"), 146, 38);
  cmdEsci->move(838, 499);
  connect(cmdEsporta, &ImageButton::clicked, this, &ExportWindow::cmdEsportaClick);
  connect(cmdGuida, &ImageButton::clicked, this, &ExportWindow::cmdGuidaClick);
  connect(cmdEsci, &ImageButton::clicked, this, &ExportWindow::cmdEsciClick);

  BindCommandHints(this, panInfo_, kHints);
  QWidget* background[] = {this,
                           panel,
                           grdRecords_,
                           grdRecords_->viewport(),
                           grdRecords_->horizontalHeader(),
                           grdRecords_->horizontalHeader()->viewport(),
                           panel->findChild<QWidget*>(QStringLiteral("shpInfo"))};
  BindHintReset(panInfo_, background);
  if (setup_.selection) buildSelection(*setup_.selection);
}

void ExportWindow::buildSelection(const ExportSelection& selection) {
  panAnno_ = new QWidget(this);
  panAnno_->setObjectName(QStringLiteral("panAnno"));
  panAnno_->setGeometry(0, 0, kWidth, kHeight);
  PaintPanelGradient(panAnno_);

  const QString verdana = QStringLiteral("Verdana");
  MakeText(panAnno_, QStringLiteral("lblApri"), QString::fromUtf8(selection.prompt), verdana, 14,
           false, 250, 180);
  int x = 330;
  for (const ExportChoice& choice : selection.choices) {
    auto* combo = new QComboBox(panAnno_);
    combo->setObjectName(QString::fromUtf8(choice.combo));
    combo->setFont(DesignFont(verdana, 14, true));
    combo->addItems(choice.items);
    const int width = choice.items.value(0).size() > 2 ? 170 : 70;
    combo->setGeometry(x, 240, width, 30);
    x += width + 10;
    choices_.append(combo);
  }
  lblAnno_ = MakeText(panAnno_, QStringLiteral("lblAnno"), QStringLiteral("ANNO"), verdana, 20,
                      true, x + 6, 242);
  auto* btnVisualizza = new QPushButton(QStringLiteral("Visualizza"), panAnno_);
  btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
  btnVisualizza->setFont(DesignFont(verdana, 12));
  btnVisualizza->setGeometry(430, 300, 140, 30);
  connect(btnVisualizza, &QPushButton::clicked, this, &ExportWindow::btnVisualizzaClick);

  // Help and exit stay within reach while the panel covers the grid's commands.
  const struct {
    const char* name;
    const char* picture;
    int x;
    void (ExportWindow::*handler)();
  } icons[] = {{"icoGuida", "cmd_guida", 684, &ExportWindow::cmdGuidaClick},
               {"icoEsci", "cmd_esci", 838, &ExportWindow::cmdEsciClick}};
  for (const auto& icon : icons) {
    auto* button = new ImageButton(panAnno_, QString::fromUtf8(icon.name),
                                   PicturePath(QString::fromUtf8(icon.picture)), 146, 38);
    button->move(icon.x, 499);
    connect(button, &ImageButton::clicked, this, icon.handler);
  }
  panAnno_->raise();
}

void ExportWindow::btnVisualizzaClick() {
  QList<int> chosen;
  for (QComboBox* combo : choices_) chosen.append(combo->currentIndex());
  switch (fillGrid(chosen)) {
    case Filled::Failed:
      return;
    case Filled::EmptyArchive:
      InfoBox(QString::fromUtf8(setup_.selection->emptyNotice));
      return;
    case Filled::Done:
      // The grid is final: another choice needs a new opening of the window.
      panAnno_->hide();
      grdRecords_->setFocus();
      return;
  }
}

QTableView* ExportWindow::grid() const { return grdRecords_; }

void ExportWindow::FormShow() {
  if (!setup_.selection) {
    fillGrid();
    return;
  }
  for (QComboBox* combo : choices_) combo->setCurrentIndex(0);
  if (!choices_.isEmpty()) choices_.first()->setFocus();
}

ExportWindow::Filled ExportWindow::fillGrid(const QList<int>& chosen) {
  auto* model = static_cast<ExportModel*>(grdRecords_->model());
  filled_ = false;
  RecordFile file(setup_.source.path(this), setup_.source.recordSize());
  const qint64 count = file.open() ? file.count() : -1;
  if (count < 0) {
    PlainMessageBox(ArchiveAccessError);
    return Filled::Failed;
  }
  if (count == 0) {
    filled_ = true;
    return Filled::EmptyArchive;
  }
  const ExportRecordTest test = setup_.filter ? setup_.filter(chosen) : ExportRecordTest();
  RecordBuffer record(*setup_.source.layout);
  QList<QStringList> rows;
  bool stopped = false;
  for (int index = 0; index < count; ++index) {
    // A grid read only in part would export as if the rest of the archive were empty.
    if (!file.seek(index) || !file.read(record.bytes())) {
      model->setRowCount(kDesignRows);
      PlainMessageBox(ArchiveAccessError);
      return Filled::Failed;
    }
    if (setup_.stopAt && setup_.stopAt(record)) {
      stopped = true;
      break;
    }
    if (test && !test(record)) continue;
    QStringList cells{QString::number(rows.size() + 1)};
    for (const ExportColumn& column : setup_.columns)
      cells.append(column.compute ? column.compute(record)
                                  : BuildValue(column.value, [&record](const QString& field) {
                                      return record.text(field.toStdString());
                                    }));
    rows.append(cells);
  }
  if (setup_.sortColumn > 0 && !stopped) SortGridByColumn(rows, setup_.sortColumn);
  model->setRows(std::move(rows));
  filled_ = true;
  return Filled::Done;
}

QList<QStringList> ExportWindow::exportedRows() const {
  QList<QStringList> rows;
  for (const QStringList& cells : static_cast<ExportModel*>(grdRecords_->model())->rows())
    rows.append(cells.mid(1));
  return rows;
}

void ExportWindow::cmdEsportaClick() {
  // An archive that could not be read leaves nothing to export: the old file stays.
  if (!filled_) return PlainMessageBox(ArchiveAccessError);
  if (!ConfirmBox(kExportQuestion)) return;
  grdRecords_->commitOpenEditors();
  std::vector<SheetHeader> header;
  for (const ExportColumn& column : setup_.columns)
    header.push_back({column.fileHeader ? column.fileHeader : column.header, column.fileWidth,
                      column.alignRight});
  const QString path = ProgramFile(QString::fromUtf8(setup_.fileName));
  const QByteArray document =
      ExcelHtmlDocument(QString::fromUtf8(setup_.sheetName), header, exportedRows());
  QString reason;
  if (!ReplaceFileContents(path, document, &reason)) {
    PlainMessageBox(kExportAccessError);
    return;
  }
  if (ConfirmBox(kExportDone) && setup_.open) setup_.open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void ExportWindow::cmdEsciClick() { close(); }
