#pragma once
// The spreadsheet export windows: on showing, the whole archive goes into a grid, one row per
// record (ten empty rows when the archive has none); the export command writes the grid, as it
// stands, to a ".xls" file in the program's folder and offers to open it. Each window supplies
// its archive, its file and its columns as a table.
#include <QString>
#include <vector>

#include "common/ui/archive_source.h"
#include "common/ui/windows.h"
#include "common/value_pieces.h"

class ExportGrid;
class ImageButton;
class QLabel;
class QTableView;
class RecordLayout;

struct ExportColumn {
  const char* header;  // in the grid and in the file's header row
  int gridWidth;
  int fileWidth;                  // the header cell's width in the file
  std::vector<ValuePiece> value;  // pieces named after the record's fields
  bool editable = false;          // the user may change the cell before exporting
  const char* fileHeader = nullptr;  // the header in the file when it differs from the grid's
  bool alignRight = false;           // in the file (amounts)
};

struct ExportWindowSetup {
  const char* objectName;
  const char* caption;
  ArchiveSource source;
  const char* fileName;  // written into the program's folder
  const char* sheetName;
  // Grid columns 1 to n, all of them exported; column 0 is the row number "N.".
  std::vector<ExportColumn> columns;
  // Hands the quoted path of the written file to the user's programs.
  void (*open)(const QString& target) = nullptr;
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
  // The grid's cells as the file gets them: every row, columns 1 to n.
  QList<QStringList> exportedRows() const;

 public slots:
  void cmdEsportaClick();
  void cmdEsciClick();
  virtual void cmdGuidaClick() = 0;

 protected:
  void FormShow() override;

 private:
  void fillGrid();

  const ExportWindowSetup& setup_;
  ExportGrid* grdRecords_;
  QLabel* panInfo_;
  bool filled_ = false;  // the grid holds the whole archive
};
