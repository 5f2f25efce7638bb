#pragma once
// A card's date typed as a day and a month chosen from lists, in the year the editor has open.
#include <span>

class QWidget;

// The lists lose their chosen entry; their texts stay (a text typed over a list counts as it
// was typed).
void ForgetListChoices(QWidget* window, std::span<const char* const> lists);

// Writes "<day>/<month's number>/<year>" from the day list, the month list (a month's name) and
// the year label into the `date` label. False, after the warning and with the focus on the list
// to mend, when the month is none of the list's or the date does not exist.
bool ComposeCardDate(QWidget* window, const char* day, const char* month, const char* year,
                     const char* date);
