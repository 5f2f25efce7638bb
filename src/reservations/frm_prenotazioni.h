#pragma once
// The vehicle reservations of one calendar year, one reservation at a time: a year panel
// first, then the card of the year's file "<yyyy>.car".
#include "common/ui/archive_editor_frame.h"

class QLabel;
class QLineEdit;

class TfrmPrenotazioni : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  TfrmPrenotazioni();

  QWidget* panAvvio() const { return panAvvio_; }

 public slots:
  void btnApriClick();
  void cmdTrovaClick();
  void cmdEsportaClick();
  void cmdStampaClick();
  void cmdAnteprimaClick();
  void cmdRiepGiornalieroClick();
  void cmdRiepMensileClick();
  void cmdRiepAnnualeClick();
  void cmdEmailClick();
  void impClienteClick();
  void impVeicoloClick();
  void impRitiroClick();
  void impRiconsegnaClick();
  void btnCodFiscClick();
  void imgGuidaClick();
  void imgEsciClick();

 protected:
  void FormShow() override;

 private:
  QString fieldText(const char* name) const;
  void setFieldText(const char* name, const QString& text);
  // Steps of the save after the required fields: times and dates built, then checked.
  bool checkDates();
  void fillNow(const char* day, const char* month, const char* hour, const char* minutes);

  QWidget* panAvvio_;
  QLineEdit* txtAnno_;
  QLabel* lblFile_;
};
