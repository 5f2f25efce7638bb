#pragma once
// The year step of every window that opens on a year (the contract, reservation and
// maintenance editors, the pickers with a year of their own, the quote, transport-document and
// planner year fields): a field that takes four digits, typed or pasted, and "Apri", which
// names the year's file in a hidden `lblFile` once the year has its four digits.
#include <QRect>
#include <QString>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

// What Tab does in a year field: nothing, like every other key the rule does not name, or move
// on along the window's tab order before the rule sees it, where the window orders its year
// field and "Apri" for Tab.
enum class YearTab { Discarded, MovesOn };

// Key rule of the year fields: Enter moves the focus to `next` without pressing it; Backspace,
// Delete, Left, Right and the paste keys pass; a digit passes while the year stays within four
// characters; Tab as `tab` says; any other key is discarded. True when the key is discarded.
bool YearKeyDown(QLineEdit* field, QWidget* next, const QKeyEvent* key,
                 YearTab tab = YearTab::Discarded);

// The large year field `txtAnno` (Verdana 28 bold) of a year step, at `place`.
QLineEdit* MakeYearField(QWidget* parent, const QRect& place,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Attaches the key rule, and keeps pasted or dropped text that is not all digits (or longer than
// a year) out of the field.
void AttachYearRule(QLineEdit* field, QWidget* next, YearTab tab = YearTab::Discarded);

// The current year in four digits.
QString CurrentYearText();

// True when the year field holds exactly four digits, as typed; otherwise warns, puts the
// focus back into the field and returns false.
bool AcceptYear(QLineEdit* field);

// The year step: the year as typed must have its four digits (else the warning, and nothing
// changes but the focus); then `fileLabel` names the year's file in the program's folder (the
// year followed by `extension`), and the year is returned.
std::optional<QString> ChooseArchiveYear(QLineEdit* field, QLabel* fileLabel,
                                         const QString& extension);
