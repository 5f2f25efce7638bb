#pragma once
// The spreadsheet export windows: on showing, the whole archive goes into a grid, one row per
// record (ten empty rows when the archive has none); the export command writes the grid, as it
// stands, to a ".xls" file in the program's folder and offers to open it. The commands stand on
// a white band above the grid, the status strip below it. Each window supplies its archive, its
// file, its columns, its size and its ground as a table.
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "common/ui/archive_source.h"
#include "common/ui/editor_layout.h"
#include "common/ui/windows.h"
#include "common/value_pieces.h"

class ExportGrid;
class ImageButton;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class RecordBuffer;
class RecordLayout;

struct ExportColumn {
  const char* header;  // in the grid and in the file's header row
  int gridWidth;
  int fileWidth;                     // the header cell's width in the file
  std::vector<ValuePiece> value;     // pieces named after the record's fields
  bool editable = false;             // the user may change the cell before exporting
  const char* fileHeader = nullptr;  // the file's header where it differs from the grid's
  bool alignRight = false;           // in the file (amounts)
  // A cell worked out from the whole record instead of `value`.
  QString (*compute)(const RecordBuffer& record) = nullptr;
};

// A list of the selection step: a combo box that takes only its own items.
struct ExportChoice {
  const char* combo;
  QStringList items;
};

// A step before the grid: the panel `panAnno` covers the grid until "Visualizza" has filled
// it. It shows the caller's year in `lblAnno`, the lists (the first item of each chosen when
// the window is shown), the prompt `lblApri`, help and exit.
struct ExportSelection {
  std::vector<ExportChoice> choices;  // left to right
  const char* prompt;
  // Shown when the archive holds no record at all; the selection stays.
  const char* emptyNotice;
};

// Whether a record goes into the grid; nothing when it ends the listing, silently: the rows
// listed until then stay, unsorted.
using ExportRecordTest = std::function<std::optional<bool>(const RecordBuffer& record)>;

// The title of the exports of a whole archive: the caption names the archive.
inline constexpr char kExportTitle[] = "ESPORTA IN EXCEL";

// The client area of an export window whose design gives none.
inline constexpr QSize kExportClientSize{1000, 560};
// The plain light grey that some export windows' designs give as their ground.
inline const QColor kLightGreyGround{0xD3, 0xD3, 0xD3};

struct ExportWindowSetup {
  const char* objectName;
  const char* caption;
  // The words of the band's title picture, in capitals, read in one line.
  const char* title = kExportTitle;
  ArchiveSource source;
  const char* fileName;  // written into the program's folder
  const char* sheetName;
  // Grid columns 1 to n, all of them exported; column 0 is the row number "N.".
  std::vector<ExportColumn> columns;
  // Hands the quoted path of the written file to the user's programs.
  void (*open)(const QString& target) = nullptr;
  // The selection step; nullptr: the grid is filled when the window is shown.
  const ExportSelection* selection = nullptr;
  // The records the grid lists, given the item indexes chosen in the selection step (in the
  // order of its lists); empty: every record.
  std::function<ExportRecordTest(const QList<int>& chosen)> filter;
  // The grid column (1 to n) whose texts order the rows (SortGridByColumn); 0 keeps the file
  // order. The "N." of each row stays its place in the list.
  int sortColumn = 0;
  // The client area and the ground of the window's design; a window whose design gives none
  // keeps these.
  QSize clientSize = kExportClientSize;
  QColor ground = {};  // invalid: the blue-to-white gradient
  // The small hand between the title and the commands, pointing at them.
  bool hand = false;
  QColor stripGround = kStatusBlue;  // the status strip's band
};

inline const QString kExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kExportDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\n"
    "Si vuole aprire il file di Excel?");
inline const QString kExportAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

class ExportWindow : public OnDemandWindow {
  Q_OBJECT
 public:
  static constexpr int kDesignRows = 10;

  // `setup` is the window's own table and outlives the window.
  ExportWindow(QWidget* owner, const ExportWindowSetup& setup);

  QTableView* grid() const;
  // The selection step's panel, its year label and its lists; nullptr without the step.
  QWidget* panAnno() const { return panAnno_; }
  QLabel* lblAnno() const { return lblAnno_; }
  QComboBox* choice(int index) const { return choices_.value(index); }

 public slots:
  void cmdEsportaClick();
  void cmdEsciClick();
  virtual void cmdGuidaClick() = 0;
  void btnVisualizzaClick();

 protected:
  void FormShow() override;

 private:
  enum class Filled { Failed, EmptyArchive, Done };
  Filled fillGrid(const QList<int>& chosen = {});
  void buildSelection(const ExportSelection& selection);
  void centreSelection();

  const ExportWindowSetup& setup_;
  ExportGrid* grdRecords_;
  QLabel* panInfo_;
  QWidget* panAnno_ = nullptr;
  QLabel* lblApri_ = nullptr;
  QLabel* lblAnno_ = nullptr;
  QPushButton* btnVisualizza_ = nullptr;
  QList<QComboBox*> choices_;
  bool filled_ = false;  // the grid holds the whole archive
};
