#pragma once
// The finder and list windows. Each shows its results as fixed-width lines in the list
// `lstRecords`, with the cyclic text search (`txtTrova`, "Trova"), the list print ("Stampa")
// and "Chiudi"; a double click on a line finds its record again and copies it into the window
// that opened the list, as its copy tables say. A finder first asks for up to ten criteria on
// its panel `panAvvio`; a list of flagged records shows them at once. Each window supplies its
// archive, its line, its criteria or flag, its print title and its copy tables as a table.
#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>
#include <vector>

#include "common/list_line.h"
#include "common/result_list.h"
#include "common/ui/archive_source.h"
#include "common/ui/copy_table.h"
#include "common/ui/windows.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class RecordLayout;

// The lines of a result list, each with the index of its record; shown in Courier New 12,
// black, whatever the style, each item 1600 pixels wide, or as wide as the longest line, so
// that long lines scroll sideways to their end.
class ResultListModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  static constexpr int kItemWidth = 1600;

  explicit ResultListModel(QObject* parent, int itemWidth = kItemWidth);
  void setLines(CompactList lines);
  void clear() { setLines({}); }
  // Empties the list at once but frees its lines on another thread: closing a long list costs
  // the click that closed it nothing.
  void releaseLater();
  // Drops one line from the view; the archive is not touched.
  void removeEntry(int row);
  ListEntry entry(int row) const { return lines_.entry(row); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  CompactList lines_;
  QFont font_;
  int itemWidth_;
  QSize itemSize_;
};

// The parts of the list windows, for a window that lays them out its own way: a panel with the
// window's ground (the blue-to-white gradient for an invalid colour) and the list `lstRecords`
// with its model (the list is the model's parent; single selection, read-only, both scroll bars
// shown). Their buttons are the dialogs'.
QWidget* MakeResultPanel(QWidget* parent, const QString& objectName, const QRect& place,
                         const QColor& ground = {});
ResultListModel* MakeResultList(QWidget* panel, const QRect& place,
                                int itemWidth = ResultListModel::kItemWidth);

// The search band `shpSfondo` of a list window, with the magnifier `imgLente` in its white
// frame `shpLente` at the band's left; the find field stands on the band from
// kSearchFieldLeft on, "Trova" at its right, as the caller places them.
inline constexpr int kSearchFieldLeft = 58;
QFrame* MakeSearchBand(QWidget* panel, const QRect& band);
// The frame `shpLista` around a list standing at `list`.
inline constexpr int kListFrame = 3;
QFrame* MakeListFrame(QWidget* panel, const QRect& list);

// Enter in `field` moves the focus to `next` (the find field to "Trova") and goes no further.
void EnterMovesTo(QWidget* field, QWidget* next);

// Shows a list's lines in `model`. A list that could not be read to its end keeps the lines
// read before the failure and shows the access error, so that it is never taken for the whole
// list; false then. The box stands over `asker`.
bool ShowListResult(QWidget* asker, ResultListModel* model, CompactResult result);

// The selected line of a list; -1 for none.
int SelectedLine(const QListView* list);
void SelectLine(QListView* list, int row);
// Drops the list's line `row` from `model` and leaves no line selected.
void DropLine(QListView* list, ResultListModel* model, int row);

// FindInList on a list window's list: the empty list says so; otherwise the selection moves to
// the next line that holds the text (see FindInLines).
inline const QString kFindNotApplicable =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
void FindInList(QListView* list, const QString& text, QString& remembered);
// The text FindInList remembers, one per window class for the whole run.
QString& RememberedFindText(const QObject* window);

// Where a criterion stands on a finder's criteria panel: its row, counted from 1 at the top, and
// its column; one across both columns has its row to itself.
enum class CriterionColumn { Left, Right, Both };
struct CriterionCell {
  int row = 0;
  CriterionColumn column = CriterionColumn::Left;
};

struct FinderCriterion {
  const char* edit;
  const char* title;  // the text of its title label
  std::string_view field;
  // Its highlight frame; nullptr: "eff" followed by the edit's word.
  const char* highlight = nullptr;
  CriterionCell cell = {};
};

// A decorative picture in the column at the left of the criteria, level with the rows from
// `firstRow` to `lastRow`.
struct CriteriaPicture {
  const char* objectName;
  const char* picture;  // by name, as PicturePath takes it
  int firstRow;
  int lastRow;
};

// A finder that first asks for the year of the yearly archive it searches: its panel `panAnno`
// names the year's file in the window's own `lblFile` (`ChooseArchiveYear`) before the
// criteria panel is shown.
struct FinderYearStep {
  const char* extension;  // of the year's archive file
  const char* title;
  std::vector<const char*> notices;  // the lines below the title, top to bottom
  // The names of those lines' labels; empty: "lblAvviso" followed by the line's number.
  std::vector<const char*> noticeNames = {};
};

// The client area of a list window whose design gives none.
inline constexpr QSize kListClientSize{1000, 600};

struct ResultListSetup {
  const char* objectName;
  const char* caption;
  ArchiveSource source;
  std::vector<LineColumn> line;
  const char* printTitle;
  // A flagged list: the value of `flag` that lists a record, when it is not "Sì".
  const char* flagValue = nullptr;
  std::vector<CopyTable> copies;
  // Up to ten, in the order of the Enter ring; a list window without a criteria panel has none.
  std::vector<FinderCriterion> criteria;
  // A list of flagged records: the YesNoFlag field whose "Sì" lists a record.
  std::string_view flag;
  // The lines stay in the order of their records in the file instead of being sorted.
  bool fileOrder = false;
  // A finder's count of found records, "%1" standing for the number; nullptr: the common one.
  const char* countText = nullptr;
  // A finder over a yearly archive chosen in the finder itself; nullptr for none.
  const FinderYearStep* yearStep = nullptr;
  // The client area and the ground of the window's design; a window whose design gives none
  // keeps these.
  QSize clientSize = kListClientSize;
  QColor ground = {};  // invalid: the blue-to-white gradient
  // The title picture across the top of the result panel, naming the list in capitals; its
  // size is the list's width by kHeaderHeight.
  const char* headerPicture = nullptr;
  // The count line `lblTrovate`, between "Chiudi" and "Stampa".
  bool countLine = false;
  // The colour of the line on choosing a record (`lblRigo03`); invalid: crimson.
  QColor hintColour = {};
  // That line's own text when it stands above the list instead of under it (a list whose
  // records are chosen with one click).
  const char* hintAboveList = nullptr;
  // The height the window fills by itself between the list and the lines under it.
  int roomUnderList = 0;
  // The criteria panel's own pictures: those beside its rows, and the box its instructions
  // stand in (nullptr: plain lines).
  std::vector<CriteriaPicture> criteriaPictures = {};
  const char* instructionsBox = nullptr;
  // The criteria's title labels, numbered in ring order after this prefix ("lblCampo01", ...);
  // nullptr: "tit" followed by the edit's word.
  const char* titleLabels = nullptr;
  // The result panel's components in the window's own Tab order; empty: the order they stand
  // in, the find field and "Trova", the list, "Chiudi", "Stampa".
  std::vector<const char*> tabOrder = {};
};

// The height of a list window's title picture.
inline constexpr int kHeaderHeight = 50;

class ResultListWindow : public OnDemandWindow {
  Q_OBJECT
 public:
  QListView* list() const { return lstRecords_; }
  QLineEdit* txtTrova() const { return txtTrova_; }

 public slots:
  void btnTrovaClick();
  void btnStampaClick();
  void btnChiudiClick();
  void lstRecordsDblClick();

 protected:
  // `setup` is the window's own table and outlives the window.
  ResultListWindow(QWidget* owner, const ResultListSetup& setup);

  void FormShow() override;
  void FormClose() override;
  // Shows the result lines, the first one not selected, as ShowListResult does.
  bool showLines(CompactResult result);
  // Lists the records of the archive that `test` lets through, as ShowListResult shows them.
  bool listArchive(const RecordTest& test, TestThreads threads = TestThreads::Caller);

  // The title of the printed list; the setup's own unless the window builds it.
  virtual QString printTitle() const;

  const ResultListSetup& setup() const { return setup_; }
  const ListLine& line() const { return line_; }
  QWidget* panContainer() const { return panContainer_; }
  // The count line; nullptr in a window without one.
  QLabel* lblTrovate() const { return lblTrovate_; }
  // The place the setup's `roomUnderList` keeps free under the list, as wide as its frame.
  QRect roomUnderList() const { return room_; }
  QString archivePath() const;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  const ResultListSetup& setup_;
  ListLine line_;
  QWidget* panContainer_;
  QLineEdit* txtTrova_;
  QListView* lstRecords_;
  ResultListModel* model_;
  QLabel* lblTrovate_ = nullptr;
  QRect room_;
};

// A finder: the criteria panel first, then, after "Cerca", the result list.
class FinderWindow : public ResultListWindow {
  Q_OBJECT
 public:
  static constexpr int kMaxCriteria = 10;

 public slots:
  void btnCercaMouseDown();
  void btnCercaClick();
  void btnAnnullaClick();
  // The year step of a finder with a year of its own.
  void btnApriClick();
  void btnCloseClick();

 protected:
  FinderWindow(QWidget* owner, const ResultListSetup& setup);

  void FormShow() override;
  void FormClose() override;

 private:
  QWidget* panAvvio_;
  std::vector<QLineEdit*> criteria_;
  QLabel* lblConta_;
  QLabel* lblAttendere_;
  QWidget* panAnno_ = nullptr;
  QLineEdit* txtAnno_ = nullptr;
  QLabel* lblFile_ = nullptr;
};

// A list of the records flagged "Sì" in the setup's `flag` field, read each time the window is
// shown; the list opens on the find text with no line selected.
class FlaggedListWindow : public ResultListWindow {
  Q_OBJECT
 protected:
  FlaggedListWindow(QWidget* owner, const ResultListSetup& setup);

  void FormShow() override;
};
