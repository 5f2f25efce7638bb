#pragma once
// What a picker writes into the window that opened it. Each caller tag has its table: the
// caller's global window and, for each receiving component, the value it takes from the chosen
// record (named fields trimmed, fixed texts as they are).
#include <QByteArray>
#include <QString>
#include <span>
#include <vector>

#include "common/value_pieces.h"

class QWidget;
class RecordLayout;

struct CopyValue {
  const char* component;
  std::vector<ValuePiece> value;
};

struct CopyTable {
  const char* tag;     // the caller's tag; nullptr: the list's own target, whatever the tag
  const char* window;  // the caller's global window
  std::vector<CopyValue> values;
  // An editor that takes the whole record as its stored card, with its position, instead.
  void (*loadRecord)(QWidget* window, const QByteArray& record, qint64 index) = nullptr;
};

// Writes the chosen record into the caller that `tag` names, compared exactly after trimming;
// a tag without a table writes nothing. The window written, when a table was applied.
QWidget* CopyIntoCaller(std::span<const CopyTable> tables, const QString& tag,
                        const RecordLayout& layout, const QByteArray& record, qint64 index);

// A value in a component, as a loaded record shows it: an edit's text (its beginning in view),
// a combo edit's text (its list selection untouched), a label's text, a check box's YesNoFlag
// ("Sì" ticks it, "No" clears it, any other text leaves it).
void ShowComponentValue(QWidget* component, const QString& value);
