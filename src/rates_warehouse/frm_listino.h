#pragma once
// The price list: the rates of one named list (or of every list) as fixed-width lines with their
// count at the foot. Lines can be dropped from the view, found and printed; the archive is only
// read.
#include "common/ui/windows.h"

class QLabel;
class QLineEdit;
class QListView;
class ResultListModel;

class TfrmListino : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmListino(QWidget* owner);

  // The list name the window opens with, as the rate editor hands it over.
  void setListName(const QString& name);
  QListView* list() const { return lstRecords_; }

 public slots:
  void btnVisualizzaClick();
  void btnTrovaClick();
  void btnEliminaClick();
  void btnStampaClick();
  void imgGuidaClick();
  void btnEsciClick();
  void imgEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  QWidget* panSelezione_;
  QWidget* panContainer_;
  QLineEdit* txtTipologia_;
  QLabel* titTipologia_;
  QLineEdit* txtTrova_;
  QListView* lstRecords_;
  ResultListModel* model_;
  QLabel* lblTotale_;
};
