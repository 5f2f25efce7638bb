#pragma once
// The yearly planner board of one vehicle: twelve month rows of day cells, each free or booked
// with a short booking text. Shown by the selection window, which names the vehicle, the year
// and the planner file; every showing clears the board and loads the file, every close saves
// what changed on it. A board that another desk's lock kept from its file stays open as it is:
// closing it again stores it.
#include <array>
#include <vector>

#include "common/record.h"
#include "common/ui/module_frame.h"
#include "planner/planner_year.h"

class QLineEdit;

// Said once when the year's planner file can be read but not written.
inline const QString ReadOnlyPlannerNotice = QStringLiteral(
    "Attenzione: il planner del veicolo per l'anno selezionato è in sola lettura, quindi le "
    "modifiche alle prenotazioni non potranno essere salvate.\n\r\n\r"
    "Per poter salvare le prenotazioni è necessario possedere i privilegi di scrittura sul file "
    "del planner.");

// Asked on closing when days changed on this board were changed meanwhile on another desk: yes
// stores this board's, no keeps the other desk's.
QString PlannerClashQuestion(const std::vector<int>& days);

class TfrmPlanning : public EditorFrame {
  Q_OBJECT
 public:
  TfrmPlanning();

  // The global board, as the dialogs and print windows reach it.
  static TfrmPlanning* Board();

  // A day's booking text as the board holds it, and whether its booked picture shows.
  QString dayText(int slot) const;
  bool dayBooked(int slot) const;
  // Books the day with the trimmed text, or frees it when the text is blank.
  void setDay(int slot, const QString& text);
  // The trimmed text of a vehicle edit or of the year label.
  QString boardText(const char* component) const;

 public slots:
  void cmdSalvaClick();
  void cmdNuovoClick();
  void cmdIntervalloClick();
  void cmdRiepilogoClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdGuidaClick();
  // The click on either picture of a day.
  void dayClick(int slot);

 protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Stores what changed on the board; false when another desk held the file past the wait.
  bool storeBoard();
  struct DayCell {
    QLabel* mem;
    QLabel* lib;
    QLabel* occ;
  };
  DayCell& cell(int slot) { return cells_[std::size_t(slot - 1)]; }
  const DayCell& cell(int slot) const { return cells_[std::size_t(slot - 1)]; }
  QString plannerPath() const;

  std::array<DayCell, kDaySlots> cells_{};
  std::array<QLineEdit*, 4> vehicle_{};  // type, make, model, plate
  QLabel* txtAnno_;
  QLabel* lblPosizione_;
  QLabel* panInfo_;
  RecordBuffer buffer_{TPlanningRecord};
  // The year as this board read it: closing writes only what changed since.
  PlannerYear read_;
  // The shown year's file could only be read: it is never written.
  bool readOnlyYear_ = false;
  // Why the shown year could not be read, said again on leaving.
  ArchiveFailure loadFailure_ = ArchiveFailure::Access;
};
