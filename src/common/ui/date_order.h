#pragma once
// The check of a period typed as two dates: the end may not come before the start.
#include <QString>

class QWidget;

struct DateOrderWords {
  const char* end;      // "fine noleggio"
  const char* start;    // "inizio noleggio"
  const char* purpose;  // "Per poter visualizzare il riepilogo"
};

// Whether the date `end` (as typed, day/month/year) is not before `start`; otherwise says so
// in a plain box: "Attenzione: la data di <end> (<end date>) non può essere anteriore a quella
// di <start> (<start date>).", then "<purpose> è necessario indicare un intervallo di tempo
// valido.". Both dates must be valid; they are shown trimmed.
bool DatesInOrder(QWidget* asker, const QString& start, const QString& end,
                  const DateOrderWords& words);
