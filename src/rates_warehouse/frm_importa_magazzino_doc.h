#pragma once
// The article import of the document rows: a warehouse article, found by up to ten criteria
// and chosen in the list, fills the code, description and price of the row that opened the
// window, optionally after unloading the row's quantity from the article's stock.
#include "common/ui/result_list_window.h"

class QLineEdit;

class TfrmImportaMagazzinoDoc : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzinoDoc(QWidget* owner);

  QLineEdit* txtQuant() const { return txtQuant_; }

 public slots:
  void btnNonAggiornareClick();
  void btnAggiornaClick();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The labels show the article of the selected line, however it was selected.
  void lstRecordsClick();
  // The selected line's record as the archive holds it now; nothing when no line is selected
  // (after the warning) or the record is gone.
  std::optional<PickedRecord> chosenRecord(bool& selected);
  void fillRow(const QByteArray& record);

  QLineEdit* txtQuant_;
};

// Opens the import for row `row` (1-based) of `editor`, whose rows' tags start with
// `tagPrefix` ("pre_art_" gives "pre_art_07"); the row's quantity becomes the one to unload.
void OpenArticleImport(QWidget* editor, const char* tagPrefix, int row);
