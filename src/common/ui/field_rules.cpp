#include "common/ui/field_rules.h"

#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <vector>

#include "common/document_computation.h"
#include "common/number.h"
#include "common/text.h"
#include "common/ui/field_events.h"
#include "common/ui/one_line_fields.h"
#include "common/ui/windows.h"

namespace {

// 0x80 here is the control character: the euro sign, like every character above 0xFF, passes.
constexpr char16_t kForbidden[] = {
    u'&', u'/', u'<', u'>', u'\x80', u'\xA3', u'\xB0',
    // À Á Â Ä Ç È É Ê Ë Ì Í Î Ï Ñ Ò Ó Ô Ö Ù Ú Û Ü
    u'\xC0', u'\xC1', u'\xC2', u'\xC4', u'\xC7', u'\xC8', u'\xC9', u'\xCA', u'\xCB', u'\xCC',
    u'\xCD', u'\xCE', u'\xCF', u'\xD1', u'\xD2', u'\xD3', u'\xD4', u'\xD6', u'\xD9', u'\xDA',
    u'\xDB', u'\xDC',
    // à á â ä ç è é ê ë ì í î ï ñ ò ó ô ö ù ú û ü
    u'\xE0', u'\xE1', u'\xE2', u'\xE4', u'\xE7', u'\xE8', u'\xE9', u'\xEA', u'\xEB', u'\xEC',
    u'\xED', u'\xEE', u'\xEF', u'\xF1', u'\xF2', u'\xF3', u'\xF4', u'\xF6', u'\xF9', u'\xFA',
    u'\xFB', u'\xFC'};
static_assert(std::size(kForbidden) == 51);

QWidget* NamedChild(QWidget* window, const char* name) {
  auto* child = OwnComponent<QWidget>(window, QString::fromUtf8(name));
  // A name missing from the window is a mistake in its tables: stop at once.
  if (!child) qFatal("No component %s in %s", name, qPrintable(window->objectName()));
  return child;
}

bool IsOneOf(int key, std::initializer_list<int> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsEditingKey(int key) {
  return IsOneOf(key, {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right});
}

// Tab and Backtab move between fields before any key rule applies, as in every window.
bool IsFocusKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

bool TypedOnly(const QString& typed, bool (*accept)(QChar)) {
  return !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), accept);
}

// A selection runs from its anchor to the caret, either way; none where the two meet.
struct Selection {
  int anchor;
  int caret;
};

Selection SelectionOf(const QLineEdit* edit) {
  const int caret = edit->cursorPosition();
  if (!edit->hasSelectedText()) return {caret, caret};
  return {caret == edit->selectionStart() ? edit->selectionEnd() : edit->selectionStart(), caret};
}

void Select(QLineEdit* edit, Selection selection) {
  if (selection.anchor == selection.caret)
    edit->setCursorPosition(selection.caret);
  else
    edit->setSelection(selection.anchor, selection.caret - selection.anchor);
}

// The typing limit, as the field's validator: the toolkit asks it about every change of the
// user's before the field shows it, and undoes whole a change it refuses, selection and caret
// included.
class InsertionLimit final : public QValidator {
 public:
  InsertionLimit(QLineEdit* edit, int maxLength, LimitMeasure measure)
      : QValidator(edit),
        edit_(edit),
        maxLength_(maxLength),
        measure_(measure),
        before_(edit->text()),
        asDragCame_(SelectionOf(edit)) {
    if (edit->validator()) qFatal("%s checks its text already", qPrintable(edit->objectName()));
    edit->setValidator(this);
    // Asked about a change, the toolkit has made it already: what stood before is kept here.
    connect(edit, &QLineEdit::textChanged, this, [this] { before_ = edit_->text(); });
    edit->installEventFilter(this);
  }

  int maxLength() const { return maxLength_; }
  LimitMeasure measure() const { return measure_; }

  State validate(QString& input, int&) const override {
    // The text the program puts in comes whole: the toolkit counts as modified only a text
    // changed by the user since.
    return edit_->isModified() && passes(input, before_) ? Invalid : Acceptable;
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::DragEnter) asDragCame_ = SelectionOf(edit_);
    return event->type() == QEvent::Drop && refusesDrop(static_cast<QDropEvent*>(event));
  }

 private:
  qsizetype measured(const QString& text) const {
    return measure_ == LimitMeasure::Trimmed ? Trim(text).size() : text.size();
  }

  // Past the limit and longer than before: a longer text the program put there may shrink.
  bool passes(const QString& after, const QString& before) const {
    const qsizetype length = measured(after);
    return length > maxLength_ && length > measured(before);
  }

  // A drop that would pass the limit is refused before the toolkit takes it: the program it
  // comes from keeps its text, and the field its caret and selection as the drag came.
  bool refusesDrop(QDropEvent* drop) {
    const QString dropped = InsertedPiece(edit_, drop->mimeData()->text());
    if (dropped.isEmpty() || edit_->isReadOnly()) return false;
    // The toolkit inserts a drop where it falls, whatever was selected.
    const QString before = edit_->text();
    const int at = edit_->cursorPositionAt(drop->position().toPoint());
    if (!passes(QString(before).insert(at, dropped), before)) return false;
    drop->setDropAction(Qt::IgnoreAction);
    drop->ignore();
    Select(edit_, asDragCame_);
    return true;
  }

  QLineEdit* edit_;
  int maxLength_;
  LimitMeasure measure_;
  QString before_;
  Selection asDragCame_;
};

// Whether the typing rule takes the blanks off the ends of what the user types.
bool TrimsAsTyped(TypingRule rule) {
  return rule == TypingRule::UpperTrim || rule == TypingRule::Trim ||
         rule == TypingRule::UpperTrimOnKeyRelease;
}

// The rules of one field, living as a child of the field.
class FieldRules final : public QObject {
 public:
  FieldRules(QWidget* field, const FieldRule& rule, QWidget* next,
             std::function<void(QWidget*)> pickDate)
      : QObject(field),
        field_(field),
        edit_(EditOf(field)),
        rule_(rule),
        next_(next),
        pickDate_(std::move(pickDate)) {
    if (!edit_) qFatal("%s is not an entry field", rule.field);
    // Before the key filter below, which so sees a paste key first.
    if (TrimsAsTyped(rule.typing))
      TrimInsertedPieces(edit_);
    else
      KeepInsertionsOnOneLine(edit_);
    field->installEventFilter(this);
    if (rule.maxLength > 0)
      LimitInsertions(edit_, rule.maxLength,
                      TrimsAsTyped(rule.typing) ? LimitMeasure::Trimmed : LimitMeasure::AsInserted);
    QObject::connect(edit_, &QLineEdit::textEdited, this, [this] { typed(); });
  }

  ExitRule exitRule() const { return rule_.exit; }

  void applyExit() {
    QString text = edit_->text();
    switch (rule_.exit) {
      case ExitRule::None:
        return;
      case ExitRule::ListEntry:
        if (auto* combo = qobject_cast<QComboBox*>(field_);
            combo && combo->findText(Trim(text), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
          text.clear();
        break;
      case ExitRule::UpperTrim:
        text = UpperAZ(Trim(text));
        break;
      case ExitRule::Trim:
        text = Trim(text);
        break;
      case ExitRule::DigitsOrZero:
        if (!IsAllDigits(text)) text = QStringLiteral("0");
        break;
      case ExitRule::Amount:
        text = NormalizeAmountText(text, 4);
        break;
      case ExitRule::AmountTwoDecimals:
        text = NormalizeAmountText(text, 2);
        break;
      case ExitRule::WholeNumber:
        text = NormalizeWholeText(text);
        break;
      case ExitRule::Number:
        text = NormalizeNumberText(text);
        break;
      case ExitRule::RowPrice:
        text = NormalizeRowPriceText(text);
        break;
    }
    if (text != edit_->text()) edit_->setText(text);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        if (!ThroughPopup(static_cast<QFocusEvent*>(event))) resetList();
        return false;
      case QEvent::FocusOut:
        if (!ThroughPopup(static_cast<QFocusEvent*>(event))) applyExit();
        return false;
      case QEvent::KeyPress:
        return keyDown(static_cast<QKeyEvent*>(event));
      case QEvent::KeyRelease:
        if (rule_.typing == TypingRule::UpperTrimOnKeyRelease) keyUp();
        return false;
      default:
        return false;
    }
  }

 private:
  // The list selection goes back to none each time the combo takes the focus; its text stays
  // (Qt would empty an editable combo's text together with the selection), and so does the
  // part of it selected as the focus came.
  void resetList() {
    auto* combo = qobject_cast<QComboBox*>(field_);
    if (!combo || combo->currentIndex() < 0) return;
    const QString text = combo->currentText();
    const Selection selection = SelectionOf(edit_);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    Select(edit_, selection);
  }

  // True when the key is discarded.
  bool keyDown(QKeyEvent* key) {
    if (IsEnterKey(key)) {
      next_->setFocus(Qt::TabFocusReason);
      // Qt's own Return handling would pick a list item in a combo: the key ends here.
      return true;
    }
    const int code = key->key();
    if (IsFocusKey(code)) return false;
    const QString typed = key->text();
    switch (rule_.key) {
      case KeyRule::EnterOnly:
        return false;
      case KeyRule::ForbiddenChars:
      case KeyRule::ForbiddenCharsButAmp: {
        const bool amp = rule_.key == KeyRule::ForbiddenCharsButAmp;
        return std::any_of(typed.begin(), typed.end(),
                           [amp](QChar c) { return IsForbiddenTextChar(c, amp); });
      }
      case KeyRule::Digits:
        return !IsEditingKey(code) && !TypedOnly(typed, IsDigit);
      case KeyRule::Amount:
        return !IsEditingKey(code) &&
               !TypedOnly(typed, [](QChar c) { return IsDigit(c) || c == QLatin1Char(','); });
      case KeyRule::AlphaNum:
        return !IsEditingKey(code) && !TypedOnly(typed, [](QChar c) {
          return IsDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                 (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        });
      case KeyRule::DescriptionChars:
        return std::any_of(typed.begin(), typed.end(),
                           [](QChar c) { return c != QChar(0xB0) && IsForbiddenTextChar(c); });
      case KeyRule::ListOnly:
        if (code == Qt::Key_Backspace || code == Qt::Key_Delete) edit_->clear();
        return code != Qt::Key_Left && code != Qt::Key_Right;
      case KeyRule::CalendarDate:
        if (code == Qt::Key_Backspace || code == Qt::Key_Delete) {
          edit_->clear();
        } else if (!IsOneOf(code, {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta,
                                   Qt::Key_AltGr}) &&
                   pickDate_) {
          pickDate_(field_);
        }
        // The field holds exactly the picked date: the key itself is not typed after it.
        return true;
    }
    return false;
  }

  // A change the user typed (or pasted), within the typing limit: the typing rule.
  void typed() {
    QString text = edit_->text();
    int caret = edit_->cursorPosition();
    switch (rule_.typing) {
      case TypingRule::None:
        break;
      case TypingRule::UpperTrimOnKeyRelease:
        // Taken because it fits once trimmed, a text pasted with the mouse does not wait past
        // the limit for a key to be released.
        if (rule_.maxLength > 0 && text.size() > rule_.maxLength)
          text = TrimKeepingCaret(text, caret);
        break;
      case TypingRule::Upper:
        text = UpperAZ(text);
        break;
      case TypingRule::UpperTrim:
        text = UpperAZ(TrimKeepingCaret(text, caret));
        break;
      case TypingRule::Trim:
        text = TrimKeepingCaret(text, caret);
        break;
    }
    show(text, caret);
  }

  void keyUp() {
    int caret = edit_->cursorPosition();
    const QString text = UpperAZ(TrimKeepingCaret(edit_->text(), caret));
    show(text, caret);
  }

  // The caret keeps its place among the characters that stay.
  static QString TrimKeepingCaret(const QString& text, int& caret) {
    qsizetype lead = 0;
    while (lead < text.size() && IsBlankChar(text[lead])) ++lead;
    caret -= int(std::min<qsizetype>(lead, caret));
    return Trim(text);
  }

  void show(const QString& text, int caret) {
    if (text == edit_->text()) return;
    edit_->setText(text);
    edit_->setCursorPosition(std::min(caret, int(text.size())));
  }

  QWidget* field_;
  QLineEdit* edit_;
  FieldRule rule_;
  QWidget* next_;
  std::function<void(QWidget*)> pickDate_;
};

const InsertionLimit* LimitOf(QWidget* field) {
  const QLineEdit* edit = EditOf(field);
  return edit ? dynamic_cast<const InsertionLimit*>(edit->validator()) : nullptr;
}

FieldRules* RulesOf(QWidget* widget) {
  for (QObject* child : widget->children())
    if (auto* rules = dynamic_cast<FieldRules*>(child)) return rules;
  return nullptr;
}

QString FieldWord(const QString& name) {
  return name.startsWith(QLatin1String("txt")) ? name.mid(3) : name;
}

// Sets the status strip's text when the mouse moves over its target; a command also sets it
// as soon as the mouse enters it.
class HintSetter final : public QObject {
 public:
  HintSetter(QWidget* target, QLabel* panInfo, QString text, bool command)
      : QObject(target), panInfo_(panInfo), text_(std::move(text)), command_(command) {
    target->setMouseTracking(true);
    target->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (command_ && event->type() == QEvent::Enter) panInfo_->setText(text_);
    if (event->type() != QEvent::MouseMove) return false;
    panInfo_->setText(text_);
    // A command keeps its plain moves: passed on to the background they would empty the
    // hint at once.
    return command_ && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
  }

 private:
  QLabel* panInfo_;
  QString text_;
  bool command_;
};

}  // namespace

QLineEdit* EditOf(QWidget* field) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  return nullptr;
}

void LimitInsertions(QLineEdit* edit, int maxLength, LimitMeasure measure) {
  // The limit measures what goes in.
  KeepInsertionsOnOneLine(edit);
  // A field limited again (by its dialog's base and by its window's rules) keeps the last limit.
  delete dynamic_cast<const InsertionLimit*>(edit->validator());
  new InsertionLimit(edit, maxLength, measure);
}

int InsertionLimitOf(QWidget* field) {
  const InsertionLimit* limit = LimitOf(field);
  return limit ? limit->maxLength() : 0;
}

LimitMeasure InsertionMeasureOf(QWidget* field) {
  const InsertionLimit* limit = LimitOf(field);
  return limit ? limit->measure() : LimitMeasure::AsInserted;
}

bool IsForbiddenTextChar(QChar c, bool allowAmpersand) {
  if (allowAmpersand && c == QLatin1Char('&')) return false;
  return std::find(std::begin(kForbidden), std::end(kForbidden), c.unicode()) !=
         std::end(kForbidden);
}

void ApplyFieldRules(QWidget* window, const FieldRulesSetup& setup) {
  std::vector<QWidget*> fields;
  for (const FieldRule& rule : setup.rules) fields.push_back(NamedChild(window, rule.field));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldRule& rule = setup.rules[i];
    QWidget* next = rule.next ? NamedChild(window, rule.next) : fields[(i + 1) % fields.size()];
    // The frame's filter goes on last so that it runs first: leaving a field hides its frame
    // before any other exit step.
    new FieldRules(fields[i], rule, next, setup.pickDate);
    const QString name = QString::fromUtf8(rule.field);
    if (setup.focusFrames) AddFocusHighlight(fields[i], QStringLiteral("eff") + FieldWord(name));
  }
}

ExitRule ExitRuleOf(QWidget* field) {
  const FieldRules* rules = RulesOf(field);
  return rules ? rules->exitRule() : ExitRule::None;
}

void ApplyFocusedExitRule(QWidget* window) {
  for (QWidget* w = window->focusWidget(); w && w != window; w = w->parentWidget()) {
    if (FieldRules* rules = RulesOf(w)) {
      rules->applyExit();
      return;
    }
  }
}

const QStringList& ProvinceList() {
  static const QStringList codes =
      QStringLiteral(
          "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS "
          "CT CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN "
          "MO "
          "MS MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO "
          "SA "
          "SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
          .split(QLatin1Char(' '));
  return codes;
}

void MakeListCombo(QComboBox* combo, const QStringList& items) {
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // Completion would add letters the user did not type.
  combo->setCompleter(nullptr);
  combo->addItems(items);
  combo->setCurrentIndex(-1);
}

void MakeProvinceCombo(QComboBox* combo) { MakeListCombo(combo, ProvinceList()); }

void BindCommandHints(QWidget* window, QLabel* panInfo, std::span<const CommandHint> hints) {
  for (const CommandHint& hint : hints)
    new HintSetter(NamedChild(window, hint.component), panInfo, QString::fromUtf8(hint.hint), true);
}

void BindHintReset(QLabel* panInfo, std::span<QWidget* const> background) {
  for (QWidget* part : background) new HintSetter(part, panInfo, QString(), false);
}
