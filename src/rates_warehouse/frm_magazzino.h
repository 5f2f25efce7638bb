#pragma once
// The warehouse editor: one article card at a time, stored in "Magazzino.pro", with the price,
// VAT and stock computations beside its fields.
#include "common/ui/archive_editor_frame.h"

class TfrmMagazzino : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  TfrmMagazzino();

 public slots:
  void cmdFileClick();
  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdPDFClick();
  void cmdWebClick();
  void cmdSottoscortaClick();
  void cmdEsportaClick();
  void cmdGuidaClick();
  void btnCalcolaClick();
  void btnScorporaClick();
  void btnValoreClick();
  void btnAggiungiClick();
  void btnSottraiClick();
  void btnPneumaticiClick();

 protected:
  void FormShow() override;

 private:
  // The save's steps before the archive is opened: defaults, whole stock numbers, then the
  // price with VAT and the stock value computed afresh. False stops the save.
  bool prepareSave();
  void openStockDialog(bool add);
  // "Calcola" and "Scorpora" share their failure: the three price fields start again.
  void resetPrices(const QString& message);
};
