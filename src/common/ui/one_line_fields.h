#pragma once
// A one-line field takes of a text pasted or dropped into it only its first line that holds
// more than blanks (a line copied with the break before it, a range with an empty first cell),
// up to that line's break, however it comes: Ctrl+V or Shift+Insert where the field's key rules let
// the key through, the field's menu ("Incolla"), the middle button's selection, a drop. A field
// whose typing rule trims takes the piece without the characters of code 32 or less at its ends, as
// typing it leaves them. The field's own rules then apply as to any insertion: its typing limit
// measures what goes in, its typing rule runs on it.
#include <QString>

class QApplication;
class QLineEdit;

// What an insertion of `text` puts into `edit`: the text itself in a field without the rule.
QString InsertedPiece(const QLineEdit* edit, const QString& text);

// Gives `edit` (a line edit, or an editable combo's) the rule, once however often asked. Its
// key filter goes on the field (or the combo) at once, and runs after every filter installed
// later: the rules that discard keys must come later, so that they see Ctrl+V first.
void KeepInsertionsOnOneLine(QLineEdit* edit);
// The same, trimming the pieces: for a field whose typing rule trims.
void TrimInsertedPieces(QLineEdit* edit);

// Gives the rule to every one-line field of the program as it is first polished, whether or
// not its window has rules for it.
void InstallOneLineFieldRule(QApplication& app);
