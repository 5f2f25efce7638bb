/*
 * Builds list and finder windows from a setup table, runs their searches and hands a chosen record
 * to the window that asked. The base constructor lays out the result panel; a finder adds a
 * criteria panel, and a year panel before it where the table has a year step, and shows one of
 * them at a time. Results travel as a CompactResult through ShowListResult into the
 * ResultListModel, which the list view draws. The same ListLine serves to list the records and
 * later to find the picked one again. Closing empties the model, so a pick is read before the
 * window closes.
 */
#include "common/ui/result_list_window.h"

#include <QBrush>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

#include "common/criteria_search.h"
#include "common/find_in_list.h"
#include "common/program_folder.h"
#include "common/record.h"
#include "common/ui/archive_year_panel.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/dialog_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_events.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/record_editor.h"
#include "common/ui/report_output.h"
#include "common/ui/widgets.h"
#include "common/ui/year_panel.h"

namespace {

// The places on a list window's panels, worked out from its client size.
constexpr int kLeft = 30;
constexpr QSize kButton{110, 32};

// The panels of a window all cover the whole client area, one on top of the other, which is why a
// finder hides the others when it shows one.
QRect PanelPlace(QSize client) { return {QPoint(), client}; }
// Both panels' bottom row: "Chiudi" at the left, the panel's action at the right.
int BottomRow(QSize client) { return client.height() - 14 - kButton.height(); }
QRect CloseButtonPlace(QSize client) { return {QPoint(kLeft, BottomRow(client)), kButton}; }
// In a client area of 1000 by 600 the row starts at 600 - 14 - 32 = 554 and this button at 1000 -
// 30 - 110 = 860, so it keeps the same margin of 30 as "Chiudi" on the other side.
QRect RightButtonPlace(QSize client) {
  return {QPoint(client.width() - kLeft - kButton.width(), BottomRow(client)), kButton};
}
constexpr unsigned long kReleaseDelayMs = 300;

// Used by position: the first two lines stand above the search band, the third is the line on
// choosing a record unless the setup brings its own text for it.
const char* const kResultInstructions[] = {
    "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere "
    "il pulsante Trova.",
    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
    "clic su Trova.",
    "Per richiamare i dati di una scheda, selezionarla con un doppio clic.",
};
const char* const kCriteriaInstructions[] = {
    "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare "
    "e premere il pulsante Cerca.",
    "Lasciare in bianco tutti gli altri campi.",
    "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.",
};

QLineEdit* MakeEdit(QWidget* panel, const QString& objectName, const QRect& place) {
  auto* edit = new QLineEdit(panel);
  edit->setObjectName(objectName);
  edit->setGeometry(place);
  edit->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  return edit;
}

// The result panel, top to bottom: the title picture, the two lines on finding, the search
// band, the list, what the window adds under it, the line on choosing a record (above the
// list instead where one click chooses) and the bottom row: "Chiudi" at the left, the count
// centred, "Stampa" at the right.
struct ResultPlaces {
  // `list` is the inside of the list's frame, not the frame itself. `room` stays a null rectangle
  // when the setup asks for no room.
  QRect header, band, find, findButton, hint, list, room;
  QRect close, count, print;
  int firstLine, secondLine;
};

constexpr int kGap = 8;
constexpr int kHintHeight = 18;

// Works inwards from the top and from the bottom row; what is left between `top` and `bottom` goes
// to the list, so anything added shrinks the list and moves nothing else. At 1000 by 600, with the
// line on choosing a record below and no extra room, the band ends at 154 and `top` is 162; the
// bottom row starts at 554, that line at 528, and `bottom` is 524. The frame is then 362 high and
// the list inside it 356.
ResultPlaces PlaceResultPanel(const ResultListSetup& setup) {
  const QSize client = setup.clientSize;
  const int width = client.width() - 2 * kLeft;
  ResultPlaces p;
  p.header = {kLeft, 10, width, kHeaderHeight};
  p.firstLine = p.header.y() + kHeaderHeight + kGap;
  p.secondLine = p.firstLine + 20;
  p.band = {kLeft, p.secondLine + 22, width, 44};
  p.findButton = {kLeft + width - kGap - kButton.width(), p.band.y() + 7, kButton.width(), 30};
  const int findLeft = kLeft + kSearchFieldLeft;
  p.find = {findLeft, p.band.y() + 8, p.findButton.x() - 12 - findLeft, 28};

  const int bottomRow = BottomRow(client);
  p.close = CloseButtonPlace(client);
  p.print = RightButtonPlace(client);
  const int countLeft = p.close.x() + kButton.width() + 10;
  p.count = {countLeft, bottomRow, p.print.x() - 10 - countLeft, kButton.height()};

  int top = p.band.y() + p.band.height() + kGap;
  int bottom = bottomRow - kGap;
  if (setup.hintAboveList) {
    p.hint = {kLeft, top, width, kHintHeight};
    top += kHintHeight + 4;
  } else {
    p.hint = {kLeft, bottom - kHintHeight, width, kHintHeight};
    bottom = p.hint.y() - 4;
  }
  // Taken after the hint line, so the room lies between the list and that line. A room of 60 in
  // the example above starts at 464 and moves the list's lower limit up to 460.
  if (setup.roomUnderList > 0) {
    p.room = {kLeft, bottom - setup.roomUnderList, width, setup.roomUnderList};
    bottom = p.room.y() - 4;
  }
  // `list` is given without its frame; MakeListFrame adds the same kListFrame back on each side,
  // so both must go on using that constant.
  p.list = QRect(kLeft, top, width, bottom - top)
               .adjusted(kListFrame, kListFrame, -kListFrame, -kListFrame);
  return p;
}

const QColor kCrimson{0xDC, 0x14, 0x3C};
const QColor kDarkCyan{0x00, 0x8B, 0x8B};

// Changes one role in a copy of the label's own palette, so its other colours stay as they were.
void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

void EnterMovesTo(QWidget* field, QWidget* next) {
  // Returning false leaves any other key to the field; returning true ends the handling of Enter
  // here, so it cannot go on to press a default button.
  OnFieldEvents(field, {.keyDown = [next](QKeyEvent* key) {
                  if (!IsEnterKey(key)) return false;
                  // With the Tab reason a line edit selects its whole text on arrival, so typing
                  // replaces the old entry just as it does after the Tab key.
                  next->setFocus(Qt::TabFocusReason);
                  return true;
                }});
}

QWidget* MakeResultPanel(QWidget* parent, const QString& objectName, const QRect& place,
                         const QColor& ground) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(objectName);
  panel->setGeometry(place);
  PaintGround(panel, ground);
  return panel;
}

ResultListModel* MakeResultList(QWidget* panel, const QRect& place, int itemWidth) {
  auto* list = new QListView(panel);
  list->setObjectName(QStringLiteral("lstRecords"));
  list->setGeometry(place);
  // The view owns the model through this parent link, and the window's constructor gets the view
  // back from it: giving the model another parent would break that cast.
  auto* model = new ResultListModel(list, itemWidth);
  list->setModel(model);
  // Every line has the same size: a long list is laid out without measuring each line.
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return model;
}

// The frames are children of the panel, not of each other, and later siblings stack above earlier
// ones. A caller therefore makes the band first and the find field and its button after it.
QFrame* MakeSearchBand(QWidget* panel, const QRect& band) {
  QFrame* shpSfondo = MakeShape(
      panel, QStringLiteral("shpSfondo"), band,
      QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, "
                     "stop:1 #C6D9EC); border: 1px solid #8EA9C8; border-radius: 6px;"));
  // The lens frame is centred on the band's height: in a band of 44 it starts 5 below the top
  // edge. It ends 8 + 40 = 48 from the band's left, which leaves 10 free before the find field at
  // kSearchFieldLeft.
  const QSize lens{40, 34};
  QFrame* shpLente = MakeShape(
      panel, QStringLiteral("shpLente"),
      QRect(QPoint(band.x() + 8, band.y() + (band.height() - lens.height()) / 2), lens),
      QStringLiteral("background: #FFFFFF; border: 1px solid #8EA9C8; border-radius: 4px;"));
  MakePicture(shpLente, QStringLiteral("imgLente"), PicturePath(QStringLiteral("lente")), 6, 3, 28,
              28);
  return shpSfondo;
}

QFrame* MakeListFrame(QWidget* panel, const QRect& list) {
  return MakeShape(
      panel, QStringLiteral("shpLista"),
      list.adjusted(-kListFrame, -kListFrame, kListFrame, kListFrame),
      QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, "
                     "stop:1 #C6D9EC); border: 1px solid #8EA9C8; border-radius: 4px;"));
}

ResultListModel::ResultListModel(QObject* parent, int itemWidth)
    : QAbstractListModel(parent),
      font_(DesignFont(QStringLiteral("Courier New"), 12)),
      itemWidth_(itemWidth) {
  // Where Courier New is not installed, this asks Qt for another typewriter face: the columns of
  // the lines stand under each other only in a font of fixed pitch.
  font_.setStyleHint(QFont::TypeWriter);
  itemSize_ = QSize(itemWidth, QFontMetrics(font_).height() + 2);
}

// A row outside the list is ignored, including the -1 that SelectedLine gives for no selection.
// The removal stands between the begin and end calls so that attached views and their selection
// follow it.
void ResultListModel::removeEntry(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  lines_.remove(row);
  endRemoveRows();
}

void ResultListModel::releaseLater() {
  beginResetModel();
  // The lines move to an object of their own that the pool task owns and deletes. The task touches
  // neither the model nor the window, so both may be gone by the time it runs.
  auto* lines = new CompactList(std::move(lines_));
  // A moved-from list has no promised content; the assignment makes it truly empty before the
  // views ask for the row count again.
  lines_ = {};
  endResetModel();
  // Giving a long list's memory back to the system holds up the program's own allocations
  // meanwhile: it waits until the window is gone and the caller has drawn the pick.
  QThreadPool::globalInstance()->start([lines] {
    QThread::msleep(kReleaseDelayMs);
    delete lines;
  });
}

// Replaces the whole content. The reset also makes an attached view forget its selection and
// current line, so a line to be selected must be selected after this call.
void ResultListModel::setLines(CompactList lines) {
  beginResetModel();
  lines_ = std::move(lines);
  // A line longer than the item (a long note at the end) still scrolls into view to its end.
  const qreal character = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0'));
  // Two characters are added as a margin and the product is rounded up. If a character is 10
  // pixels wide, a longest line of 200 gives 2020 and widens an item of 1600, while one of 100
  // gives 1020 and leaves it at 1600.
  const int longest = int(std::ceil(character * qreal(lines_.longest() + 2)));
  // Measured against `itemWidth_`, not against the current size: a short list after a long one
  // goes back to the normal width.
  itemSize_.setWidth(std::max(itemWidth_, longest));
  endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
  // A list has no rows below a row: answering with the count for a valid parent would make it look
  // like a tree.
  return parent.isValid() ? 0 : int(lines_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return lines_.line(index.row());
    case Qt::FontRole:
      return font_;
    case Qt::ForegroundRole:
      return QBrush(Qt::black);
    // The view asks for one item's size and applies it to the rest, because the list is set to
    // uniform item sizes; this must therefore never depend on the row.
    case Qt::SizeHintRole:
      return itemSize_;
    default:
      return {};
  }
}

// The lines go into the model before the box opens, so the part that was read already stands
// behind the message. Moving `lines` out leaves `ok` and `failure` untouched, which is why they
// can still be read afterwards.
bool ShowListResult(QWidget* asker, ResultListModel* model, CompactResult result) {
  model->setLines(std::move(result.lines));
  if (!result.ok) PlainMessageBox(asker, ArchiveFailureMessage(result.failure));
  return result.ok;
}

int SelectedLine(const QListView* list) {
  const QModelIndexList selected = list->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

// A row the model does not have, such as -1 or row 0 of an empty list, gives an invalid index and
// clears the selection instead.
void SelectLine(QListView* list, int row) {
  const QModelIndex index = list->model()->index(row, 0);
  if (!index.isValid()) {
    list->selectionModel()->clear();
    return;
  }
  list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  list->scrollTo(index);
}

void DropLine(QListView* list, ResultListModel* model, int row) {
  // The row leaves the model first, because it is this removal that makes the view select a
  // neighbour; clearing before it would have no effect.
  model->removeEntry(row);
  // The list selects the line that moved up into the dropped one's place: pressed again, the
  // command would drop a line nobody chose.
  list->selectionModel()->clear();
}

// Keyed by the class name in the meta-object, so a derived window without Q_OBJECT would share the
// text of its base. The first call for a class inserts an empty text. That insertion can move the
// other entries, so use the reference at once and do not keep it.
QString& RememberedFindText(const QObject* window) {
  static QHash<QByteArray, QString> remembered;
  return remembered[QByteArray(window->metaObject()->className())];
}

void FindInList(QListView* list, const QString& text, QString& remembered) {
  const QAbstractItemModel* model = list->model();
  const int count = model->rowCount();
  if (count == 0) {
    PlainMessageBox(list, kFindNotApplicable);
    return;
  }
  // The search is given the selected line as its starting point, so pressing "Trova" again goes on
  // from the last hit, or from a line the user has clicked meanwhile. The lambda reads the text
  // shown in the list, not the record in the archive.
  SelectLine(list, FindInLines(count, SelectedLine(list), text, remembered, [model](int row) {
               return model->index(row, 0).data().toString();
             }));
}

ResultListWindow::ResultListWindow(QWidget* owner, const ResultListSetup& setup)
    : OnDemandWindow(owner, QString::fromUtf8(setup.objectName), QString::fromUtf8(setup.caption)),
      setup_(setup),
      line_(*setup.source.layout, setup.line) {
  RemoveTitleBarButtons(this);
  const QSize client = setup.clientSize;
  // The client size is fixed here, so the places worked out once below hold as long as the window
  // lives and no resize has to lay them out again.
  FixClientSize(this, client.width(), client.height());

  panContainer_ =
      MakeResultPanel(this, QStringLiteral("panContainer"), PanelPlace(client), setup.ground);
  const ResultPlaces places = PlaceResultPanel(setup);
  MakePicture(panContainer_, QStringLiteral("imgLogo"),
              PicturePath(QString::fromUtf8(setup.headerPicture ? setup.headerPicture : "")),
              places.header.x(), places.header.y(), places.header.width(), places.header.height());
  for (int i = 0; i < 2; ++i)
    MakeText(panContainer_, QStringLiteral("lblRigo0%1").arg(i + 1),
             QString::fromUtf8(kResultInstructions[i]), QStringLiteral("Verdana"), 12, false, kLeft,
             i == 0 ? places.firstLine : places.secondLine);

  // Band before field and button, and further down the frame before the list: siblings made later
  // lie on top, and in the other order the shapes would cover the controls.
  MakeSearchBand(panContainer_, places.band);
  txtTrova_ = MakeEdit(panContainer_, QStringLiteral("txtTrova"), places.find);
  QPushButton* btnTrova = MakeDialogButton(panContainer_, QStringLiteral("btnTrova"),
                                           QStringLiteral("Trova"), places.findButton);
  EnterMovesTo(txtTrova_, btnTrova);

  MakeListFrame(panContainer_, places.list);
  model_ = MakeResultList(panContainer_, places.list);
  lstRecords_ = qobject_cast<QListView*>(model_->parent());
  // Mouse events of a scrolling view arrive at its viewport, not at the view itself, so the filter
  // has to sit there to see the double click.
  lstRecords_->viewport()->installEventFilter(this);
  room_ = places.room;

  QLabel* lblRigo03 = MakeText(
      panContainer_, QStringLiteral("lblRigo03"),
      QString::fromUtf8(setup.hintAboveList ? setup.hintAboveList : kResultInstructions[2]),
      QStringLiteral("Verdana"), 12, false, places.hint.x(), places.hint.y());
  SetTextColour(lblRigo03, setup.hintColour.isValid() ? setup.hintColour : kCrimson);

  QPushButton* btnChiudi = MakeDialogButton(panContainer_, QStringLiteral("btnChiudi"),
                                            QStringLiteral("Chiudi"), places.close);
  if (setup.countLine) {
    lblTrovate_ = MakeText(panContainer_, QStringLiteral("lblTrovate"),
                           QStringLiteral("Il presente elenco contiene 0 schede."),
                           QStringLiteral("Verdana"), 13, true, 0, 0);
    // The label takes the whole gap between the two buttons, 150 to 850 in a client area of 1000,
    // so that the text stays centred when the count grows longer.
    lblTrovate_->setGeometry(places.count);
    lblTrovate_->setAlignment(Qt::AlignCenter);
    SetTextColour(lblTrovate_, kDarkCyan);
  }
  QPushButton* btnStampa = MakeDialogButton(panContainer_, QStringLiteral("btnStampa"),
                                            QStringLiteral("Stampa"), places.print);
  connect(btnTrova, &QPushButton::clicked, this, &ResultListWindow::btnTrovaClick);
  connect(btnStampa, &QPushButton::clicked, this, &ResultListWindow::btnStampaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &ResultListWindow::btnChiudiClick);
  // A name not on the panel is a mistake in the window's table: stop at once.
  QWidget* previous = nullptr;
  // Links each name to the one before it. This runs in the base constructor, so a table can name
  // the components made above but not those a derived window adds in its own constructor.
  for (const char* name : setup.tabOrder) {
    auto* next = OwnComponent<QWidget>(panContainer_, QString::fromUtf8(name));
    if (!next) qFatal("%s: no %s to order for Tab", setup.objectName, name);
    if (previous) setTabOrder(previous, next);
    previous = next;
  }
}

// Asked anew on each call instead of being stored: a finder with a year step has its file named
// only after the user has chosen the year.
QString ResultListWindow::archivePath() const { return setup_.source.path(this); }

bool ResultListWindow::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a line chooses it; elsewhere on the list, the selected line.
  if (watched == lstRecords_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex line =
        lstRecords_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (line.isValid()) SelectLine(lstRecords_, line.row());
    lstRecordsDblClick();
    return true;
  }
  return OnDemandWindow::eventFilter(watched, event);
}

void ResultListWindow::FormShow() {
  RememberedFindText(this).clear();
  SelectLine(lstRecords_, 0);
  txtTrova_->clear();
}

void ResultListWindow::FormClose() { model_->releaseLater(); }

bool ResultListWindow::showLines(CompactResult result) {
  return ShowListResult(this, model_, std::move(result));
}

bool ResultListWindow::listArchive(const RecordTest& test, TestThreads threads) {
  // The setup says whether to keep the file's order, the call whether to sort, hence the negation.
  return showLines(ListRecordsCompact(archivePath(), line_, test, !setup_.fileOrder, threads));
}

void ResultListWindow::btnTrovaClick() {
  FindInList(lstRecords_, txtTrova_->text(), RememberedFindText(this));
}

QString ResultListWindow::printTitle() const { return QString::fromUtf8(setup_.printTitle); }

void ResultListWindow::btnStampaClick() { PrintList(lstRecords_, printTitle()); }

void ResultListWindow::btnChiudiClick() { close(); }

void ResultListWindow::lstRecordsDblClick() {
  // Without a chosen line, or when the record cannot be found again, nothing is written.
  const int row = SelectedLine(lstRecords_);
  QWidget* caller = nullptr;
  if (row >= 0) {
    // The record is looked up in the archive again from its list entry, since the list holds lines
    // and not the records' bytes. This has to come before close(), because FormClose empties the
    // model that `entry` reads.
    if (const std::optional<PickedRecord> picked =
            PickByListLine(archivePath(), line_, model_->entry(row)))
      caller = CopyIntoCaller(setup_.copies, lblMemory()->text(), *setup_.source.layout,
                              picked->bytes, picked->index);
  }
  close();
  // The caller shows the pick now: this window and its list are torn down after that.
  if (caller) PaintNow(caller);
}

namespace {

// The criteria panel: the instructions at the top, then the rows of criteria, each edit under its
// title, with the pictures of a finder that has them in a column at their left; "Chiudi" at the
// bottom left, "Cerca" at the bottom right and the wait notice centred between the two.
constexpr int kCriteriaTop = 116;  // the first row's edits
// The edits' height and the row step work together: a title stands kTitleAbove over its edit, so
// rows closer than 28 + 20 = 48 let a title run into the edit above it.
constexpr int kEditHeight = 28;
constexpr int kLargestRowStep = 80;
constexpr int kTitleAbove = 20;
constexpr int kColumnGap = 20;
constexpr int kRoomAboveButtons = 20;
constexpr int kRowPictureSide = 48;
constexpr int kPictureColumn = kRowPictureSide + 16;
constexpr int kInstructionsBoxMargin = 14;

// The places of the rows and columns of a criteria panel; the rows share the room above the
// buttons, never further apart than kLargestRowStep.
class CriteriaGrid {
 public:
  // Pictures move the left edge from 30 to 94 and narrow the rows by the same 64, so the right
  // margin stays 30. In a client area 600 high, 554 - 20 - 28 - 116 = 390 is shared out: six rows
  // stand 390 / 5 = 78 apart, while five would get 97 and are held to 80. Fewer than two rows need
  // no step, and the test also avoids dividing by zero.
  CriteriaGrid(QSize client, int rows, bool pictures)
      : left_(kLeft + (pictures ? kPictureColumn : 0)),
        width_(client.width() - kLeft - left_),
        step_(rows < 2
                  ? 0
                  : std::min(kLargestRowStep, (CloseButtonPlace(client).top() - kRoomAboveButtons -
                                               kEditHeight - kCriteriaTop) /
                                                  (rows - 1))) {}

  // Rows count from 1, so row 1 stands at kCriteriaTop. At a width of 1000 without pictures each
  // half is (940 - 20) / 2 = 460 wide; the left one starts at 30, the right one at 510. The right
  // half is measured from the right edge, so an odd width only widens the gap.
  QRect edit(CriterionCell cell) const {
    const int half = (width_ - kColumnGap) / 2;
    const int y = kCriteriaTop + step_ * (cell.row - 1);
    switch (cell.column) {
      case CriterionColumn::Left:
        return {left_, y, half, kEditHeight};
      case CriterionColumn::Right:
        return {left_ + width_ - half, y, half, kEditHeight};
      case CriterionColumn::Both:
        break;
    }
    return {left_, y, width_, kEditHeight};
  }
  // Level with the middle of its rows, their titles included.
  QRect picture(int firstRow, int lastRow) const {
    // For rows 1 to 2 at a step of 80, `top` is 96 and `bottom` 223. QRect::bottom() is the last
    // line inside the edit, hence the + 1: (96 + 223 + 1 - 48) / 2 = 136 puts the middle at 160,
    // halfway between 96 and 224.
    const int top = edit({firstRow}).top() - kTitleAbove;
    const int bottom = edit({lastRow}).bottom();
    return {kLeft, (top + bottom + 1 - kRowPictureSide) / 2, kRowPictureSide, kRowPictureSide};
  }

 private:
  int left_;
  int width_;
  int step_;
};

// The rows a finder's criteria take. A criterion outside the rows, two in one place or one that
// shares the row it should have to itself is a mistake in the window's table: stop at once.
int CriteriaRows(const ResultListSetup& setup) {
  // The result is the highest row number, not how many rows are in use: a row left out of the
  // table keeps its empty place on the panel.
  int rows = 0;
  QHash<int, int> taken;  // per row: 1 the left column, 2 the right one, 3 both
  for (const FinderCriterion& c : setup.criteria) {
    const int wants = c.cell.column == CriterionColumn::Left    ? 1
                      : c.cell.column == CriterionColumn::Right ? 2
                                                                : 3;
    // The columns are bits. A left and a right criterion in one row give 1, then 1 | 2 = 3; a
    // third one there, or one across both, meets a bit already set and stops the program. So does
    // a cell left at its default, whose row is 0.
    int& row = taken[c.cell.row];
    if (c.cell.row < 1 || (row & wants) != 0)
      qFatal("%s: no place of its own for %s", setup.objectName, c.edit);
    row |= wants;
    rows = std::max(rows, c.cell.row);
  }
  return rows;
}

// The three instruction lines, standing in the finder's box picture if it has one.
void AddCriteriaInstructions(QWidget* panel, QSize client, const char* box) {
  if (box)
    MakePicture(panel, QStringLiteral("imgIstruzioni"), PicturePath(QString::fromUtf8(box)),
                kInstructionsBoxMargin, 6, client.width() - 2 * kInstructionsBoxMargin, 74);
  // The numbering goes on from the result panel's three lines: these become lblRigo04 to
  // lblRigo06.
  for (int i = 0; i < 3; ++i)
    MakeText(panel, QStringLiteral("lblRigo%1").arg(4 + i, 2, 10, QLatin1Char('0')),
             QString::fromUtf8(kCriteriaInstructions[i]), QStringLiteral("Verdana"), 12, false, 30,
             16 + 20 * i);
}

// Without a prefix in the table, the edit's first three letters are replaced: "txtNome" gives
// "titNome". With a prefix the number is the criterion's position plus one, filled up to two
// digits, so moving a criterion in the table renames its label.
QString TitleLabelName(const ResultListSetup& setup, std::size_t index, const QString& edit) {
  if (!setup.titleLabels) return QStringLiteral("tit") + edit.mid(3);
  return QString::fromUtf8(setup.titleLabels) +
         QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

}  // namespace

FinderWindow::FinderWindow(QWidget* owner, const ResultListSetup& setup)
    : ResultListWindow(owner, setup) {
  // More criteria than the panel holds is a mistake in the window's table: stop at once.
  if (setup.criteria.size() > std::size_t(kMaxCriteria))
    qFatal("%s: more than %d criteria", setup.objectName, kMaxCriteria);
  // The base constructor leaves the result panel showing; it stays hidden until a search has
  // succeeded.
  panContainer()->hide();
  const QSize client = setup.clientSize;

  panAvvio_ = MakeResultPanel(this, QStringLiteral("panAvvio"), PanelPlace(client), setup.ground);
  AddCriteriaInstructions(panAvvio_, client, setup.instructionsBox);
  const CriteriaGrid grid(client, CriteriaRows(setup), !setup.criteriaPictures.empty());
  for (const CriteriaPicture& p : setup.criteriaPictures) {
    const QRect place = grid.picture(p.firstRow, p.lastRow);
    MakePicture(panAvvio_, QString::fromUtf8(p.objectName),
                PicturePath(QString::fromUtf8(p.picture)), place.x(), place.y(), place.width(),
                place.height());
  }
  for (std::size_t i = 0; i < setup.criteria.size(); ++i) {
    const FinderCriterion& c = setup.criteria[i];
    const QString name = QString::fromUtf8(c.edit);
    const QRect place = grid.edit(c.cell);
    MakeText(panAvvio_, TitleLabelName(setup, i, name), QString::fromUtf8(c.title),
             QStringLiteral("Verdana"), 12, true, place.x(), place.y() - kTitleAbove);
    QLineEdit* edit = MakeEdit(panAvvio_, name, place);
    AddFocusHighlight(
        edit, c.highlight ? QString::fromUtf8(c.highlight) : QStringLiteral("eff") + name.mid(3));
    // Tab follows the order of the table, not the places on the panel, and so agrees with the
    // Enter ring.
    if (!criteria_.empty()) setTabOrder(criteria_.back(), edit);
    criteria_.push_back(edit);
  }
  // The Enter ring: each criterion leads to the next, the last back to the first.
  for (std::size_t i = 0; i < criteria_.size(); ++i)
    EnterMovesTo(criteria_[i], criteria_[(i + 1) % criteria_.size()]);

  lblConta_ = MakeHiddenLabel(panAvvio_, QStringLiteral("lblConta"), QStringLiteral("0"));
  QPushButton* btnAnnulla = MakeDialogButton(panAvvio_, QStringLiteral("btnAnnulla"),
                                             QStringLiteral("Chiudi"), CloseButtonPlace(client));
  QPushButton* btnCerca = MakeDialogButton(panAvvio_, QStringLiteral("btnCerca"),
                                           QStringLiteral("Cerca"), RightButtonPlace(client));
  lblAttendere_ = MakeText(panAvvio_, QStringLiteral("lblAttendere"),
                           QStringLiteral("Ricerca schede in corso. Attendere..."),
                           QStringLiteral("Verdana"), 13, true, 0, 0);
  // A QRect built from two points includes both, so the steps of 1 make the notice fill exactly
  // the gap between the buttons: 140 to 859 in a client area of 1000.
  lblAttendere_->setGeometry(QRect(btnAnnulla->geometry().topRight() + QPoint(1, 0),
                                   btnCerca->geometry().bottomLeft() - QPoint(1, 0)));
  lblAttendere_->setAlignment(Qt::AlignCenter);
  SetTextColour(lblAttendere_, kDarkCyan);
  lblAttendere_->hide();
  // Qt emits pressed before clicked, so the notice is already on the screen when the search
  // starts.
  connect(btnCerca, &QPushButton::pressed, this, &FinderWindow::btnCercaMouseDown);
  connect(btnCerca, &QPushButton::clicked, this, &FinderWindow::btnCercaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &FinderWindow::btnAnnullaClick);

  if (const FinderYearStep* year = setup.yearStep) {
    panAnno_ = MakeResultPanel(this, QStringLiteral("panAnno"), PanelPlace(client), setup.ground);
    YearCardSetup card{.width = client.width() - 2 * kLeft,
                       .heading = {QStringLiteral("lblTitolo"), QString::fromUtf8(year->title)}};
    // Names and notices are paired by position; a notice beyond the end of the names falls back to
    // its number, so the third becomes lblAvviso3.
    for (std::size_t i = 0; i < year->notices.size(); ++i)
      card.lines.push_back({i < year->noticeNames.size() ? QString::fromUtf8(year->noticeNames[i])
                                                         : QStringLiteral("lblAvviso%1").arg(i + 1),
                            QString::fromUtf8(year->notices[i])});
    const YearCard yearCard = BuildYearCard(panAnno_, card);
    CentreYearCard(yearCard, 40);
    txtAnno_ = yearCard.txtAnno;
    QPushButton* btnApri = yearCard.btnApri;
    // Only marks where "Cerca" will be; "Chiudi" stands where the criteria panel has its own.
    MakeDialogButton(panAnno_, QStringLiteral("btnNoCerca"), QStringLiteral("Cerca"),
                     RightButtonPlace(client))
        ->setEnabled(false);
    QPushButton* btnClose = MakeDialogButton(panAnno_, QStringLiteral("btnClose"),
                                             QStringLiteral("Chiudi"), CloseButtonPlace(client));
    lblFile_ = MakeHiddenLabel(panAnno_, QStringLiteral("lblFile"), QStringLiteral("lblFile"));
    connect(btnApri, &QPushButton::clicked, this, &FinderWindow::btnApriClick);
    connect(btnClose, &QPushButton::clicked, this, &FinderWindow::btnCloseClick);
    // With a year step the year panel comes first, and btnApriClick brings the criteria panel
    // back.
    panAvvio_->hide();
  }
}

void FinderWindow::FormShow() {
  ResultListWindow::FormShow();
  // `txtAnno_` is set only with a year step. No archive has been chosen yet in that case, so
  // preparing the listing is left to btnApriClick.
  if (txtAnno_) {
    txtAnno_->setText(CurrentYearText());
    txtAnno_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!criteria_.empty()) criteria_.front()->setFocus(Qt::OtherFocusReason);
  // While the user fills in the criteria.
  PrepareListing(archivePath(), line());
}

void FinderWindow::btnApriClick() {
  // Without a usable choice the year panel stays as it is. The setup's `yearStep` can be read
  // without a test, since the button that leads here exists only when there is one.
  if (!ChooseArchiveYear(txtAnno_, lblFile_, QString::fromUtf8(setup().yearStep->extension)))
    return;
  panAvvio_->show();
  panContainer()->hide();
  panAnno_->hide();
  if (!criteria_.empty()) criteria_.front()->setFocus(Qt::OtherFocusReason);
  PrepareListing(archivePath(), line());
}

void FinderWindow::btnCloseClick() { close(); }

void FinderWindow::FormClose() {
  ResultListWindow::FormClose();
  lblAttendere_->hide();
}

void FinderWindow::btnCercaMouseDown() {
  lblAttendere_->show();
  lblAttendere_->repaint();  // seen before the search holds the window
}

void FinderWindow::btnCercaClick() {
  std::vector<Criterion> criteria;
  // `criteria_` was filled in the order of the setup's criteria, so the same index gives the text
  // and the field it belongs to. Empty edits are passed on as well.
  for (std::size_t i = 0; i < criteria_.size(); ++i)
    criteria.push_back({criteria_[i]->text(), setup().criteria[i].field});
  lblConta_->setText(QString::number(CountCriteria(criteria)));
  CompactResult result =
      CriteriaSearchCompact(archivePath(), *setup().source.layout, criteria, line());
  // Read now, because showLines moves the lines out of `result`.
  const qsizetype found = result.lines.size();
  // Past the search: the notice would otherwise stand beside a failure's message.
  lblAttendere_->hide();
  // After a failure the criteria stay for another try.
  if (!showLines(std::move(result))) return;
  if (lblTrovate())
    lblTrovate()->setText(setup().countText ? QString::fromUtf8(setup().countText).arg(found)
                                            : SearchCountText(found));
  panContainer()->show();
  panAvvio_->hide();
  // The find field starts empty for the new list, with the focus in it, so the user can search the
  // results at once.
  txtTrova()->clear();
  txtTrova()->setFocus(Qt::OtherFocusReason);
}

void FinderWindow::btnAnnullaClick() { close(); }

FlaggedListWindow::FlaggedListWindow(QWidget* owner, const ResultListSetup& setup)
    : ResultListWindow(owner, setup) {
  // Checked here and not when listing, so that a table without its flag is noticed as soon as the
  // window is made.
  if (setup.flag.empty()) qFatal("%s: no flag to list by", setup.objectName);
}

void FlaggedListWindow::FormShow() {
  // The base runs first, while the new lines are not there yet: the line it selects is lost in the
  // model's reset, and the list opens with none selected. Listing before this call would leave the
  // first line chosen.
  ResultListWindow::FormShow();
  const QString listed = setup().flagValue ? QString::fromUtf8(setup().flagValue) : YesNoText(true);
  listArchive(FieldIs(*setup().source.layout, setup().flag, listed), TestThreads::Any);
  txtTrova()->setFocus(Qt::OtherFocusReason);
}
