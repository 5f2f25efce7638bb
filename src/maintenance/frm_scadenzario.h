#pragma once
// The maintenance deadlines of one calendar year, one deadline at a time. The window opens on
// its year panel, which also carries the calendar of the day and month views and the reminder
// of imminent deadlines; "Apri" shows the card of the chosen year.
#include "common/ui/archive_editor_frame.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmScadenzario : public ArchiveEditorFrame {
  Q_OBJECT
 public:
  TfrmScadenzario();

  // The date chosen in the year panel's calendar.
  QDate calendarDate() const;

 public slots:
  void btnApriClick();
  void btnGiornoClick();
  void btnMeseClick();
  void btnOKClick();
  void imgGuidaClick();
  void btnCodFiscClick();
  void cmdImportaClick();
  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdDaConfermareClick();
  void cmdDaEffettuareClick();
  void cmdEffettuateClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void BuildYearPanel();
  void ShowYearPanel();
  // Looks through the current year's schedule and announces the imminent deadlines.
  void CheckImminentDeadlines();
  void ShowReminder(bool imminent);
  // Save's own steps after the required fields: the time, the month and the date.
  bool ComposeDateAndTime();

  QWidget* panAvvio_ = nullptr;
  QLineEdit* txtAnno_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QLabel* imgPresenti_ = nullptr;
  QLabel* imgAssenti_ = nullptr;
  QCalendarWidget* calAppuntamenti_ = nullptr;
  bool soundGiven_ = false;  // the player holds a file
};
