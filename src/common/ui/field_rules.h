#pragma once
// The rules of the entry fields, written once and attached to each field by a table: the
// highlight frame, the Enter ring, the key filters, the typing and exit rules, the typing
// limit, the province combos' list and the one-line hints of the status strip.
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The edit that a field's text is typed into: the field itself, or an editable combo's edit;
// nullptr for anything else.
QLineEdit* EditOf(QWidget* field);

// What a key press may do in a field. Every rule first moves the focus on Enter (the
// EnterChain); Tab and Backtab always move between fields.
enum class KeyRule {
  EnterOnly,             // every other key reaches the field
  ForbiddenChars,        // ForbiddenTextChars: the characters of the set are discarded
  ForbiddenCharsButAmp,  // the same, but "&" is accepted
  Digits,                // DigitKeyFilter: 0-9, Backspace, Delete, Left, Right
  Amount,                // AmountKeyFilter: 0-9, ",", Backspace, Delete, Left, Right
  ListOnly,              // ListOnlyKeys: Backspace/Delete empty the field; Left, Right; no other
  CalendarDate,          // CalendarDateKey: Backspace/Delete empty the field; any other key
                         // opens the date picker
  DescriptionChars,      // ForbiddenDescChars of the document rows: ForbiddenTextChars but "°"
  AlphaNum,              // AlphaNumKeyFilter: 0-9, A-Z, a-z, Backspace, Delete, Left, Right
};

// What a change typed by the user turns the text into.
enum class TypingRule {
  None,
  UpperTrim,  // UpperCaseOnTyping: upper case (a-z only) of the trimmed text
  Upper,      // UpperCaseOnTyping without trimming
  Trim,       // TrimOnTyping
  // UpperTrim applied after every key release instead of every typed change: a text that
  // reached the field otherwise is rewritten at the next key as well.
  UpperTrimOnKeyRelease,
};

// What leaving the field does to its text (after the highlight frame is hidden).
enum class ExitRule {
  None,
  UpperTrim,  // the province fields
  ListEntry,  // a combo's text that, trimmed, is none of its list entries is emptied
  Trim,
  DigitsOrZero,  // a text holding anything but 0-9 becomes "0"; the empty text stays
  Amount,        // NormalizeAmountText with four decimals: "12,5" -> "12,50", "1,2,3" -> "0,00"
  AmountTwoDecimals,  // NormalizeAmountText rounded to 2 decimals: blank or not a number "0,00"
  WholeNumber,        // NormalizeWholeText: blank or not a number "0", otherwise a whole number
  Number,             // NormalizeNumberText: quantities, discounts, VAT rates
  RowPrice,           // NormalizeAmountText of a document row's price: a blank price stays empty
};

struct FieldRule {
  const char* field;  // objectName of a QLineEdit or an editable QComboBox
  int maxLength = 0;  // typing limit; 0 for none. Text set by the program is never cut.
  KeyRule key = KeyRule::EnterOnly;
  TypingRule typing = TypingRule::None;
  ExitRule exit = ExitRule::None;
  // Where Enter goes; nullptr: the next field of the table, the last one wrapping to the first.
  const char* next = nullptr;
};

struct FieldRulesSetup {
  // Rows in the order of the Enter ring.
  std::span<const FieldRule> rules;
  // Opens the date picker for a CalendarDate field (the picker writes the date into it).
  std::function<void(QWidget* field)> pickDate;
  // false: no highlight frames; the fields mark their focus themselves (StyledEditBackground),
  // or not at all.
  bool focusFrames = true;
};

// Attaches the rules to the fields of `window`, each found by its name, with a highlight frame
// `eff` + the field's word beside each of them. Call it once the fields have their places.
// Combo fields lose their list selection whenever they take the focus, keeping their text.
void ApplyFieldRules(QWidget* window, const FieldRulesSetup& setup);

// How a typing limit measures the text an insertion would leave: as inserted, or without the
// blanks and control characters at its ends, in a field whose typing rule trims them at once
// (so a code copied with a blank or a line break around it fits as typing it would).
enum class LimitMeasure { AsInserted, Trimmed };

// Limits what the user inserts into `edit` to `maxLength` characters: an insertion (typed,
// pasted, dropped, or over a selection) after which the text, measured so, would pass the limit
// inserts nothing, and the field keeps its text, selection and caret. Text set by the program is
// never cut, but the user cannot make it longer. The field rules attach it to every field with
// a typing limit. It measures what the field takes of a pasted or dropped text (InsertedPiece),
// and gives the field that rule if it has none yet.
void LimitInsertions(QLineEdit* edit, int maxLength,
                     LimitMeasure measure = LimitMeasure::AsInserted);
// The limit LimitInsertions gave the edit of `field`; 0 for none.
int InsertionLimitOf(QWidget* field);
// How that limit measures; as inserted where there is none.
LimitMeasure InsertionMeasureOf(QWidget* field);

// The exit rule the field rules gave `field`; None where they gave it none.
ExitRule ExitRuleOf(QWidget* field);

// Runs the exit rule of the field of `window` that has the focus, without moving the focus:
// commands that read fields call it first, so a text is never read as half-typed.
void ApplyFocusedExitRule(QWidget* window);

// ForbiddenTextChars: & / < > U+0080 £ ° and the accented capitals and small letters of the
// Western code page. With `allowAmpersand` the "&" is accepted.
bool IsForbiddenTextChar(QChar c, bool allowAmpersand = false);

// The 112 province codes, in list order.
const QStringList& ProvinceList();
// Fills an editable combo with its list, no item selected and no completion: typed text is
// taken as it is, whether or not the list holds it.
void MakeListCombo(QComboBox* combo, const QStringList& items);
// The same with the province codes.
void MakeProvinceCombo(QComboBox* combo);

// One-line hints in the status strip: the command's hint while the mouse is over it, the
// empty text once the mouse moves over one of the background parts.
struct CommandHint {
  const char* component;
  const char* hint;
};
void BindCommandHints(QWidget* window, QLabel* panInfo, std::span<const CommandHint> hints);
void BindHintReset(QLabel* panInfo, std::span<QWidget* const> background);
