#pragma once
#include "common/ui/module_frame.h"

class ImageButton;

// The main menu: ten module tiles, help, credits, the maker's banner and exit.
class TfrmAvvio : public ModuleFrame {
  Q_OBJECT
 public:
  TfrmAvvio();

 public slots:
  void imgClientiClick();
  void imgAutomezziClick();
  void imgTariffarioClick();
  void imgDisponibilitaClick();
  void imgPrenotazioniClick();
  void imgContrattiClick();
  void imgMulteClick();
  void imgScadenzarioClick();
  void imgPreventiviClick();
  void imgDDTClick();
  void imgGuidaClick();
  void imgCopyrightClick();
  void imgSitoClick();
  void imgEsciClick();

 protected:
  void FormClose() override;

 private:
  void openModule(const QString& window);
};
