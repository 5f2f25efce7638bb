#include "common/ui/export_window.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <span>

#include "common/cp1252.h"
#include "common/grid_sort.h"
#include "common/in_order.h"
#include "common/list_line.h"
#include "common/program_folder.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/spreadsheet.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/record_editor.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"
#include "common/whole_file.h"

namespace {

constexpr int kRowHeight = 21;

// The places of an export window, worked out from its client size as the designs draw them: a
// centred panel a little smaller than the client area holding, top to bottom, the white band
// with the commands, the grid and the status strip.
constexpr QSize kPanelMargins{25, 27};
constexpr int kInset = 8;
constexpr int kBandHeight = 65;
constexpr int kStripHeight = 32;
constexpr int kCommandGap = 8;

QRect PanelPlace(QSize client) {
  const QSize panel = client - kPanelMargins;
  return {QPoint((client.width() - panel.width()) / 2, (client.height() - panel.height()) / 2),
          panel};
}
QRect BandPlace(QSize panel) { return {kInset, kInset, panel.width() - 2 * kInset, kBandHeight}; }
QRect GridPlace(QSize panel) {
  const int top = kInset + kBandHeight + 7;
  return {kInset, top, panel.width() - 2 * kInset,
          panel.height() - top - kStripHeight - kInset - 4};
}
QRect StripPlace(QSize panel) {
  return {kInset, panel.height() - kInset - kStripHeight, panel.width() - 2 * kInset, kStripHeight};
}
// The commands from the right end of the band leftwards, in the panel's coordinates:
// 0 is the exit, 1 help, 2 the export.
QPoint CommandAt(QSize panel, int fromRight) {
  const QRect band = BandPlace(panel);
  return {band.right() + 1 - 10 - (fromRight + 1) * kCommandImage.width() - fromRight * kCommandGap,
          band.top() + (band.height() - kCommandImage.height()) / 2};
}

// Between the title picture, the hand and the commands.
constexpr int kBandGap = 12;
constexpr QSize kHandSize{36, 19};

// The title's words in one line of dark blue capitals over an orange rule, as large as the
// place lets them stand.
QPixmap TitlePicture(const QString& words, QSize place) {
  constexpr int kLargest = 24;
  constexpr int kSmallest = 10;
  const QString text = words.toUpper();
  const QFont font = FontForOneLine(DesignFont(QStringLiteral("Verdana"), kLargest, true), text,
                                    place.width() - 2, kSmallest);
  const QFontMetrics metrics(font);
  const int width = std::min(metrics.horizontalAdvance(text) + 2, place.width());
  QPixmap picture(width, place.height());
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(font);
  p.setPen(QColor(0x1F, 0x4E, 0x79));
  const int baseline = (place.height() + metrics.capHeight()) / 2;
  p.drawText(1, baseline, text);
  p.fillRect(QRect(1, baseline + 5, width - 2, 3), QColor(0xF2, 0x8C, 0x28));
  return picture;
}

constexpr CommandHint kHints[] = {
    {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questo ambiente di lavoro."},
};

// The grid's cells: column 0 the row number, then one column per exported value. The rows
// are not held: the model keeps the listed records' indexes (none when it lists the whole
// archive) and reads the rows the grid shows straight from the archive, a few hundred of them
// kept at a time. The cells the user edits live beside them and win over the archive's.
class ExportModel final : public QAbstractTableModel {
 public:
  ExportModel(const ExportWindowSetup& setup, QObject* parent)
      : QAbstractTableModel(parent), setup_(setup), record_(*setup.source.layout) {
    // The columns' pieces with their fields found once: a row is built without a lookup.
    for (const ExportColumn& column : setup_.columns) {
      std::vector<Piece> pieces;
      for (const ValuePiece& piece : column.value) {
        if (piece.named) {
          const int field = FieldOf(piece.text);
          pieces.push_back({field,
                            {},
                            {},
                            setup_.source.layout->offset(field),
                            setup_.source.layout->field(field).capacity});
        } else {
          const QString fixed = QString::fromUtf8(piece.text);
          pieces.push_back({-1, fixed, ToCp1252(fixed)});
        }
      }
      pieces_.push_back(std::move(pieces));
      if (column.compute) computes_ = true;
    }
    setBlankRows(ExportWindow::kDesignRows);
  }

  // Rows without a record behind them (the grid before it is filled, an empty archive).
  void setBlankRows(int rows) { reset(nullptr, rows, {}, {}); }
  // The listed records: row r shows record `records[r]` (record r when `records` is empty),
  // numbered `numbers[r]` (r + 1 when `numbers` is empty).
  void setRecords(std::unique_ptr<RecordFile> archive, qint64 rows, std::vector<qint64> records,
                  std::vector<qint64> numbers) {
    reset(std::move(archive), rows, std::move(records), std::move(numbers));
  }

  // The value of column `c` (0 for the first exported column) of a record.
  QString valueOf(const RecordBuffer& record, std::size_t c) const {
    if (setup_.columns[c].compute) return setup_.columns[c].compute(record);
    // As BuildValue makes it: each field trimmed, the fixed texts as they stand.
    QString value;
    for (const Piece& piece : pieces_[c])
      value += piece.field >= 0 ? Trim(record.text(piece.field)) : piece.fixed;
    return value;
  }
  QStringList valuesOf(const RecordBuffer& record) const {
    QStringList cells;
    cells.reserve(qsizetype(setup_.columns.size()));
    for (std::size_t c = 0; c < setup_.columns.size(); ++c) cells.append(valueOf(record, c));
    return cells;
  }

  // Appends every row, as the file gets it (columns 1 to n, the edits in), to `out` in the
  // grid's order, handing the bytes to `flush` now and then; the records are read block by
  // block where the order allows, and a cell made of fields goes from the record's bytes to
  // the file's without a text in between. A long grid is made in parts on a few threads while
  // the caller writes the parts made. False when a record could not be read (`readFailed`
  // says so) or `flush` gave up.
  bool writeRows(std::span<const SheetHeader> header, QByteArray& out,
                 const std::function<bool(QByteArray&)>& flush, bool* readFailed) const {
    *readFailed = false;
    constexpr qint64 kPartRows = 1024;
    const qint64 parts = (rows_ + kPartRows - 1) / kPartRows;
    const unsigned threads =
        archive_ && parts > 2 ? unsigned(std::min<qint64>(parts - 1, WorkThreads())) : 0;
    if (threads < 2) {
      const Rows rows = formatRows(header, 0, rows_, out, &flush);
      *readFailed = rows == Rows::ReadFailed;
      return rows == Rows::Written;
    }
    std::atomic<bool> failed{false};
    const bool written = MakeInOrder(
        parts, threads,
        [&](qint64 part, QByteArray& bytes) {
          const Rows rows = formatRows(header, part * kPartRows,
                                       std::min(rows_, (part + 1) * kPartRows), bytes, nullptr);
          if (rows == Rows::ReadFailed) failed = true;
          return rows == Rows::Written;
        },
        [&](QByteArray& bytes) { return flush(bytes); });
    *readFailed = failed;
    return written;
  }

  enum class Rows { Written, ReadFailed, Stopped };
  // Appends rows [begin, end) to `out`, handing the bytes to `flush` now and then when there is
  // one.
  Rows formatRows(std::span<const SheetHeader> header, qint64 begin, qint64 end, QByteArray& out,
                  const std::function<bool(QByteArray&)>* flush) const {
    constexpr qsizetype kFlushBytes = 256 * 1024;
    const auto flushed = [&] { return !flush || out.size() < kFlushBytes || (*flush)(out); };
    if (!archive_) {
      for (qint64 r = begin; r < end; ++r) {
        AppendExcelHtmlRow(out, header, withEdits(r, QStringList(columnCount() - 1), 1));
        if (!flushed()) return Rows::Stopped;
      }
      return Rows::Written;
    }
    const int size = setup_.source.layout->size();
    const bool ascending = ascending_;
    const qint64 perBlock = ascending ? RecordsPerBlock(size) : 1;
    std::vector<char> block(std::size_t(perBlock * size));
    qint64 first = -1, held = 0;  // the records in `block`
    RecordBuffer record(*setup_.source.layout);
    QByteArray cell;
    for (qint64 r = begin; r < end; ++r) {
      const qint64 index = recordOf(r);
      if (index < first || index >= first + held) {
        const qint64 last = ascending ? recordOf(end - 1) + 1 : index + 1;
        held = std::min(perBlock, last - index);
        first = index;
        if (!archive_->readRecordsAt(index, block.data(), held)) return Rows::ReadFailed;
      }
      const char* bytes = block.data() + (index - first) * size;
      if (computes_) std::memcpy(record.bytes().data(), bytes, std::size_t(size));
      out += "<tr>";
      for (std::size_t c = 0; c < setup_.columns.size(); ++c) {
        const bool right = c < header.size() && header[c].alignRight;
        if (!edits_.isEmpty()) {
          if (const auto edit = edits_.constFind(key(r, int(c) + 1)); edit != edits_.cend()) {
            AppendExcelHtmlCell(out, right, *edit);
            continue;
          }
        }
        if (setup_.columns[c].compute) {
          AppendExcelHtmlCell(out, right, setup_.columns[c].compute(record));
          continue;
        }
        // As valueOf makes it, in the code page the record holds it in.
        cell.resize(0);
        for (const Piece& piece : pieces_[c]) {
          if (piece.field < 0) {
            cell += piece.fixedBytes;
          } else {
            const QByteArrayView field = TrimmedFieldBytes(bytes + piece.offset, piece.capacity);
            cell.append(field.data(), field.size());
          }
        }
        AppendExcelHtmlCell(out, right, QByteArrayView(cell));
      }
      out += "</tr>";
      if (!flushed()) return Rows::Stopped;
    }
    return Rows::Written;
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(rows_);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(setup_.columns.size()) + 1;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (const auto edit = edits_.constFind(key(index.row(), index.column())); edit != edits_.cend())
      return *edit;
    return shownRow(index.row()).value(index.column());
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    edits_.insert(key(index.row(), index.column()), value.toString());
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
  static constexpr int kShownRows = 512;
  struct Piece {
    int field;  // of the layout; -1 for a fixed text
    QString fixed;
    QByteArray fixedBytes;  // the fixed text in the archive's code page
    int offset = 0;         // the field's place in the record
    int capacity = 0;
  };

  int FieldOf(const char* name) const {
    const int index = setup_.source.layout->indexOf(name);
    if (index < 0) qFatal("%s: no field %s in the record layout", setup_.objectName, name);
    return index;
  }

  static quint64 key(qint64 row, int column) { return (quint64(row) << 16) | quint64(column); }

  void reset(std::unique_ptr<RecordFile> archive, qint64 rows, std::vector<qint64> records,
             std::vector<qint64> numbers) {
    beginResetModel();
    archive_ = std::move(archive);
    rows_ = rows;
    records_ = std::move(records);
    ascending_ = std::is_sorted(records_.begin(), records_.end());
    numbers_ = std::move(numbers);
    edits_.clear();
    shown_.clear();
    endResetModel();
  }

  qint64 recordOf(qint64 row) const { return records_.empty() ? row : records_[std::size_t(row)]; }

  // `cells` with the user's edits put in; its first cell is grid column `firstColumn`.
  QStringList withEdits(qint64 row, QStringList cells, int firstColumn) const {
    if (edits_.isEmpty()) return cells;
    for (qsizetype c = 0; c < cells.size(); ++c)
      if (const auto edit = edits_.constFind(key(row, int(c) + firstColumn)); edit != edits_.cend())
        cells[c] = *edit;
    return cells;
  }

  // The archive's cells of a row, number first; empty cells for a row without a record or
  // one that cannot be read now.
  const QStringList& shownRow(int row) const {
    if (const QStringList* cells = shown_.object(row)) return *cells;
    auto* cells = new QStringList;
    if (archive_ && archive_->seek(recordOf(row)) && archive_->read(record_.bytes())) {
      *cells = valuesOf(record_);
      cells->prepend(QString::number(numbers_.empty() ? row + 1 : numbers_[std::size_t(row)]));
    } else {
      *cells = QStringList(columnCount());
    }
    shown_.insert(row, cells);
    return *cells;
  }

  const ExportWindowSetup& setup_;
  std::vector<std::vector<Piece>> pieces_;  // per column
  bool computes_ = false;                   // a column is worked out from the whole record
  std::unique_ptr<RecordFile> archive_;
  qint64 rows_ = 0;
  std::vector<qint64> records_;
  bool ascending_ = true;  // records_ in the file's order
  std::vector<qint64> numbers_;
  QHash<quint64, QString> edits_;
  mutable RecordBuffer record_;
  mutable QCache<int, QStringList> shown_{kShownRows};
};

}  // namespace

// The grid hands a cell still being edited to its model before the export reads it, so the
// file gets what the user sees.
class ExportGrid final : public QTableView {
 public:
  using QTableView::QTableView;
  void commitOpenEditors() {
    for (QWidget* editor :
         viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (editor->isVisible() && state() == EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
      }
  }

 protected:
  // A column cut by the view's edge has its title in the part shown, which a scroll changes: the
  // header is drawn anew rather than moved along with the cells.
  void scrollContentsBy(int dx, int dy) override {
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0) horizontalHeader()->viewport()->update();
  }
};

namespace {

// The grid's column titles: one that fits its column stands centred, one that does not shows its
// beginning and is cut plainly at the right, with no ellipsis, as the cells are. A column that
// the view shows only in part, at its right edge or, scrolled, at its left, has its title drawn
// in the part shown as in a column that wide: its beginning stays in view. Selected cells leave
// the titles as they are: a title made bold would no longer fit its column.
class ExportHeader final : public QHeaderView {
 public:
  explicit ExportHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
  }

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (titleApart_) {
      option->text.clear();
      return;
    }
    QStyleOptionHeader section = *option;
    section.rect = shownPart(logicalIndex);
    const int room = labelRoom(section).width();
    if (option->fontMetrics.horizontalAdvance(option->text) <= room) return;
    QString& shown = option->text;
    while (!shown.isEmpty() && option->fontMetrics.horizontalAdvance(shown) > room) shown.chop(1);
    option->textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  }

  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    const QRect shown = rect & viewport()->rect();
    if (shown == rect) {
      QHeaderView::paintSection(painter, rect, logicalIndex);
      return;
    }
    // The whole section as the toolkit draws it, without its title, then the title in the part
    // shown. The styles leave the painter clipped to what they found, which may be nothing.
    painter->save();
    titleApart_ = true;
    QHeaderView::paintSection(painter, rect, logicalIndex);
    titleApart_ = false;
    painter->restore();
    QStyleOptionHeaderV2 title;
    initStyleOption(&title);
    initStyleOptionForIndex(&title, logicalIndex);
    title.textElideMode = Qt::ElideNone;
    title.rect = shown;
    title.rect = labelRoom(title);
    style()->drawControl(QStyle::CE_HeaderLabel, &title, painter, this);
  }

 private:
  // The part of the section that the view shows, in the view's coordinates.
  QRect shownPart(int logicalIndex) const {
    return QRect(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height()) &
           viewport()->rect();
  }
  QRect labelRoom(const QStyleOptionHeader& section) const {
    return style()->subElementRect(QStyle::SE_HeaderLabel, &section, this);
  }

  // While the toolkit draws a section whose title is drawn apart.
  mutable bool titleApart_ = false;
};

}  // namespace

ExportWindow::ExportWindow(QWidget* owner, const ExportWindowSetup& setup)
    : OnDemandWindow(owner, QString::fromUtf8(setup.objectName), QString::fromUtf8(setup.caption)),
      setup_(setup) {
  RemoveTitleBarButtons(this);
  const QSize client = setup.clientSize;
  FixClientSize(this, client.width(), client.height());
  PaintGround(this, setup.ground);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setGeometry(PanelPlace(client));
  const QSize inside = panel->size();
  QFrame* band = MakeShape(panel, QStringLiteral("shpSfondo"), BandPlace(inside),
                           QStringLiteral("background: white; border: 1px solid #9DB3C8;"));
  // Left of the commands: the title picture, and the hand pointing at them where there is one.
  int titleRight = CommandAt(inside, 2).x() - kBandGap;
  if (setup.hand) {
    const QRect hand(QPoint(titleRight - kHandSize.width(),
                            band->geometry().center().y() + 1 - kHandSize.height() / 2),
                     kHandSize);
    MakePicture(panel, QStringLiteral("icoHand"), PicturePath(QStringLiteral("mano_destra")),
                hand.x(), hand.y(), hand.width(), hand.height());
    titleRight = hand.left() - kBandGap;
  }
  QRect banner = band->geometry().adjusted(16, 2, 0, -2);
  banner.setRight(titleRight);
  auto* imgLogo = new QLabel(panel);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(banner);
  imgLogo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  imgLogo->setPixmap(TitlePicture(QString::fromUtf8(setup.title), banner.size()));

  grdRecords_ = new ExportGrid(panel);
  grdRecords_->setObjectName(QStringLiteral("grdRecords"));
  grdRecords_->setHorizontalHeader(new ExportHeader(grdRecords_));
  grdRecords_->setGeometry(GridPlace(inside));
  grdRecords_->setModel(new ExportModel(setup_, grdRecords_));
  grdRecords_->setAlternatingRowColors(true);
  // Tab leaves the grid for the window's next command, as it leaves every list; the arrows walk
  // the cells. A long text stays on one line and is cut plainly at the cell's right edge: no
  // ellipsis, which the toolkit would also put at the end of a wrapped text's visible line.
  grdRecords_->setTabKeyNavigation(false);
  grdRecords_->setWordWrap(false);
  grdRecords_->setTextElideMode(Qt::ElideNone);
  grdRecords_->verticalHeader()->hide();
  grdRecords_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grdRecords_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords_->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  grdRecords_->setColumnWidth(0, 60);
  for (std::size_t c = 0; c < setup_.columns.size(); ++c)
    grdRecords_->setColumnWidth(int(c) + 1, setup_.columns[c].gridWidth);

  panInfo_ = BuildStatusStrip(panel, StripPlace(inside),
                              QStringLiteral("Esportazione archivio in Microsoft Excel."),
                              setup.stripGround);
  const struct {
    const char* name;
    const char* picture;
    void (ExportWindow::*handler)();
  } commands[] = {{"cmdEsci", "cmd_esci", &ExportWindow::cmdEsciClick},
                  {"cmdGuida", "cmd_guida", &ExportWindow::cmdGuidaClick},
                  {"cmdEsporta", "exp_excel", &ExportWindow::cmdEsportaClick}};
  for (int i = 0; i < 3; ++i) {
    auto* command = new ImageButton(panel, QString::fromUtf8(commands[i].name),
                                    PicturePath(QString::fromUtf8(commands[i].picture)),
                                    kCommandImage.width(), kCommandImage.height());
    command->move(CommandAt(inside, i));
    connect(command, &ImageButton::clicked, this, commands[i].handler);
  }

  BindCommandHints(this, panInfo_, kHints);
  QWidget* background[] = {this,
                           panel,
                           band,
                           grdRecords_,
                           grdRecords_->viewport(),
                           grdRecords_->horizontalHeader(),
                           grdRecords_->horizontalHeader()->viewport(),
                           OwnComponent<QWidget>(panel, QStringLiteral("shpInfo"))};
  BindHintReset(panInfo_, background);
  if (setup_.selection) buildSelection(*setup_.selection);
}

void ExportWindow::buildSelection(const ExportSelection& selection) {
  const QSize client = setup_.clientSize;
  panAnno_ = new QWidget(this);
  panAnno_->setObjectName(QStringLiteral("panAnno"));
  panAnno_->setGeometry(QRect(QPoint(), client));
  PaintGround(panAnno_, setup_.ground);

  const QString verdana = QStringLiteral("Verdana");
  lblApri_ = MakeText(panAnno_, QStringLiteral("lblApri"), QString::fromUtf8(selection.prompt),
                      verdana, 14, false, 0, 180);
  for (const ExportChoice& choice : selection.choices) {
    auto* combo = new QComboBox(panAnno_);
    combo->setObjectName(QString::fromUtf8(choice.combo));
    combo->setFont(DesignFont(verdana, 14, true));
    combo->addItems(choice.items);
    const int width = choice.items.value(0).size() > 2 ? 170 : 70;
    combo->setGeometry(0, 240, width, 30);
    choices_.append(combo);
  }
  lblAnno_ = MakeText(panAnno_, QStringLiteral("lblAnno"), QStringLiteral("ANNO"), verdana, 20,
                      true, 0, 242);
  btnVisualizza_ = new QPushButton(QStringLiteral("Visualizza"), panAnno_);
  btnVisualizza_->setObjectName(QStringLiteral("btnVisualizza"));
  btnVisualizza_->setFont(DesignFont(verdana, 12));
  btnVisualizza_->setGeometry(0, 300, 140, 30);
  centreSelection();
  connect(btnVisualizza_, &QPushButton::clicked, this, &ExportWindow::btnVisualizzaClick);

  // Help and exit stay within reach, where the grid's own stand, while the panel covers them.
  const struct {
    const char* name;
    const char* picture;
    void (ExportWindow::*handler)();
  } icons[] = {{"icoEsci", "cmd_esci", &ExportWindow::cmdEsciClick},
               {"icoGuida", "cmd_guida", &ExportWindow::cmdGuidaClick}};
  const QRect panel = PanelPlace(client);
  for (int i = 0; i < 2; ++i) {
    auto* button = new ImageButton(panAnno_, QString::fromUtf8(icons[i].name),
                                   PicturePath(QString::fromUtf8(icons[i].picture)),
                                   kCommandImage.width(), kCommandImage.height());
    button->move(panel.topLeft() + CommandAt(panel.size(), i));
    connect(button, &ImageButton::clicked, this, icons[i].handler);
  }
  panAnno_->raise();
}

// Each line of the selection step centred across the window: the prompt, the lists with the
// year after them, "Visualizza". The year is the caller's, put in before the window shows.
void ExportWindow::centreSelection() {
  constexpr int kChoiceGap = 10;
  constexpr int kYearGap = 16;
  const int middle = setup_.clientSize.width() / 2;
  for (QWidget* line : {static_cast<QWidget*>(lblApri_), static_cast<QWidget*>(btnVisualizza_)})
    line->move(middle - line->width() / 2, line->y());
  lblAnno_->adjustSize();
  int row = lblAnno_->width() + kYearGap - kChoiceGap;
  for (const QComboBox* combo : choices_) row += combo->width() + kChoiceGap;
  int x = middle - row / 2;
  for (QComboBox* combo : choices_) {
    combo->move(x, combo->y());
    x += combo->width() + kChoiceGap;
  }
  lblAnno_->move(x - kChoiceGap + kYearGap, lblAnno_->y());
}

void ExportWindow::btnVisualizzaClick() {
  QList<int> chosen;
  for (QComboBox* combo : choices_) chosen.append(combo->currentIndex());
  switch (fillGrid(chosen)) {
    case Filled::Failed:
      return;
    case Filled::EmptyArchive:
      InfoBox(this, QString::fromUtf8(setup_.selection->emptyNotice));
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
  centreSelection();
  for (QComboBox* combo : choices_) combo->setCurrentIndex(0);
  if (!choices_.isEmpty()) choices_.first()->setFocus();
}

ExportWindow::Filled ExportWindow::fillGrid(const QList<int>& chosen) {
  auto* model = static_cast<ExportModel*>(grdRecords_->model());
  filled_ = false;
  auto file = std::make_unique<RecordFile>(setup_.source.path(this), setup_.source.recordSize());
  const qint64 count = file->open() ? file->count() : -1;
  if (count < 0) {
    PlainMessageBox(this, ArchiveFailureMessage(file->failure()));
    return Filled::Failed;
  }
  if (count == 0) {
    filled_ = true;
    return Filled::EmptyArchive;
  }
  const ExportRecordTest test = setup_.filter ? setup_.filter(chosen) : ExportRecordTest();
  if (!test && setup_.sortColumn <= 0) {
    model->setRecords(std::move(file), count, {}, {});
    filled_ = true;
    return Filled::Done;
  }
  // Only the listed records' indexes are kept, and for a sort the texts it orders by.
  const int size = setup_.source.recordSize();
  RecordBuffer record(*setup_.source.layout);
  std::vector<qint64> listed;
  std::vector<QString> keys;
  bool stopped = false;
  const bool read = ReadInBlocks(*file, count, [&](const char* records, qint64 first, qint64 n) {
    for (qint64 i = 0; i < n; ++i) {
      std::memcpy(record.bytes().data(), records + i * size, std::size_t(size));
      const std::optional<bool> listedHere = test ? test(record) : true;
      if (!listedHere) {
        stopped = true;
        return false;
      }
      if (!*listedHere) continue;
      listed.push_back(first + i);
      if (setup_.sortColumn > 0)
        keys.push_back(model->valueOf(record, std::size_t(setup_.sortColumn - 1)));
    }
    return true;
  });
  // A grid read only in part keeps the rows read, unsorted (the design rows when there are
  // none), and is not exported: the file would look whole.
  if (!read) {
    if (listed.empty()) {
      model->setBlankRows(kDesignRows);
    } else {
      const qint64 rows = qint64(listed.size());
      model->setRecords(std::move(file), rows, std::move(listed), {});
    }
    PlainMessageBox(this, ArchiveAccessError);
    return Filled::Failed;
  }
  const qint64 rows = qint64(listed.size());
  if (setup_.sortColumn > 0 && !stopped) {
    std::vector<qint64> records, numbers;
    records.reserve(listed.size());
    numbers.reserve(listed.size());
    for (qsizetype position : SortedKeyOrder(std::move(keys))) {
      records.push_back(listed[std::size_t(position)]);
      numbers.push_back(position + 1);
    }
    model->setRecords(std::move(file), rows, std::move(records), std::move(numbers));
  } else {
    model->setRecords(std::move(file), rows, std::move(listed), {});
  }
  filled_ = true;
  return Filled::Done;
}

void ExportWindow::cmdEsportaClick() {
  // An archive that could not be read leaves nothing to export: the old file stays.
  if (!filled_) return PlainMessageBox(this, ArchiveAccessError);
  if (!ConfirmBox(this, kExportQuestion)) return;
  grdRecords_->commitOpenEditors();
  std::vector<SheetHeader> header;
  for (const ExportColumn& column : setup_.columns)
    header.push_back({column.fileHeader ? column.fileHeader : column.header, column.fileWidth,
                      column.alignRight});
  const QString path = ProgramFile(QString::fromUtf8(setup_.fileName));
  const auto* model = static_cast<const ExportModel*>(grdRecords_->model());
  // Row by row from the archive into the file: the document is never whole in memory.
  bool readFailed = false;
  QString reason;
  const bool written = ReplaceFileWith(
      path,
      [&](WholeFileWriter& out) {
        if (!out.write(ExcelHtmlHead(QString::fromUtf8(setup_.sheetName), header))) return false;
        QByteArray rows;
        rows.reserve(512 * 1024);
        const bool rowsWritten = model->writeRows(
                                     header, rows,
                                     [&out](QByteArray& bytes) {
                                       const bool sent = out.write(bytes);
                                       bytes.resize(0);  // the room stays for the next rows
                                       return sent;
                                     },
                                     &readFailed) &&
                                 out.write(rows);
        return rowsWritten && out.write(ExcelHtmlTail());
      },
      &reason);
  if (!written) {
    PlainMessageBox(this, readFailed ? ArchiveAccessError : kExportAccessError);
    return;
  }
  if (ConfirmBox(this, kExportDone) && setup_.open)
    setup_.open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void ExportWindow::cmdEsciClick() { close(); }
