#pragma once
// The lists and the finder of the open year's deadlines. A double-clicked deadline is loaded
// into the schedule's card, with its position, so that the next save overwrites it.
#include "common/ui/result_list_window.h"

// The maintenance still to do ("Effettuata" is "No").
class TfrmConfermati : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmConfermati(QWidget* owner);
};

// The maintenance done ("Effettuata" is "Sì").
class TfrmNonConfermati : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmNonConfermati(QWidget* owner);
};

// The appointments still to be confirmed ("DaConfermare" is "Sì").
class TfrmDaConfermare : public FlaggedListWindow {
  Q_OBJECT
 public:
  explicit TfrmDaConfermare(QWidget* owner);
};

// Up to ten criteria over the year's deadlines; serves the tag "Scadenzario".
class TfrmTrovaScadenzario : public FinderWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaScadenzario(QWidget* owner);
};
