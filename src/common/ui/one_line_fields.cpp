#include "common/ui/one_line_fields.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "common/text.h"
#include "common/ui/application_rule.h"

namespace {

// The combo whose edit `edit` is; nullptr for a field of its own.
QComboBox* ComboOf(const QLineEdit* edit) {
  auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
  return combo && combo->lineEdit() == edit ? combo : nullptr;
}

// Pastes what the field takes of the clipboard's text, when that differs from the text: the
// toolkit pastes a text taken whole as it always does. True when pasted here.
bool PasteTaken(QLineEdit* edit, QClipboard::Mode mode) {
  const QString text = QGuiApplication::clipboard()->text(mode);
  const QString piece = InsertedPiece(edit, text);
  if (piece == text) return false;
  // As the toolkit's paste: an empty text only takes the place of a selection.
  if (!piece.isEmpty() || edit->hasSelectedText()) edit->insert(piece);
  return true;
}

// The rule of one field, living as a child of its edit. It only steps in where the text that
// comes would not go in whole; everything else reaches the toolkit as it came.
class OneLineInsertions final : public QObject {
 public:
  explicit OneLineInsertions(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
    // An editable combo takes the keys and the menu's request for its edit.
    if (QComboBox* combo = ComboOf(edit)) combo->installEventFilter(this);
  }

  bool trims = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        return pasteKey(static_cast<QKeyEvent*>(event));
      case QEvent::ContextMenu:
        return menu(static_cast<QWidget*>(watched), static_cast<QContextMenuEvent*>(event));
      case QEvent::MouseButtonRelease:
        return watched == edit_ && middleButton(static_cast<QMouseEvent*>(event));
      case QEvent::Drop:
        return watched == edit_ && drop(static_cast<QDropEvent*>(event));
      default:
        return false;
    }
  }

 private:
  bool pasteKey(QKeyEvent* key) {
    if (!key->matches(QKeySequence::Paste) || edit_->isReadOnly()) return false;
    // On X, Ctrl+Shift+Insert pastes the selection, as the toolkit has it.
    const bool selection = key->key() == Qt::Key_Insert &&
                           key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    if (!PasteTaken(edit_, selection ? QClipboard::Selection : QClipboard::Clipboard)) return false;
    key->accept();
    return true;
  }

  // The field's own menu, as the toolkit shows it, with its "Incolla" pasting as above.
  bool menu(QWidget* watched, QContextMenuEvent* event) {
    if (watched->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
    QMenu* menu = edit_->createStandardContextMenu();
    for (QAction* action : menu->actions())
      // Toolkit versions differ in how they connect it.
      if (disconnect(action, &QAction::triggered, edit_, &QLineEdit::paste) ||
          disconnect(action, SIGNAL(triggered()), edit_, SLOT(paste())))
        connect(action, &QAction::triggered, edit_, [edit = edit_] {
          if (!PasteTaken(edit, QClipboard::Clipboard)) edit->paste();
        });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
    return true;
  }

  // The middle button pastes the selection where it went down.
  bool middleButton(const QMouseEvent* mouse) {
    if (mouse->button() != Qt::MiddleButton || edit_->isReadOnly() ||
        !QGuiApplication::clipboard()->supportsSelection())
      return false;
    edit_->deselect();
    return PasteTaken(edit_, QClipboard::Selection);
  }

  // A drop goes on to the field with the piece the field takes instead of its text, so that
  // the typing limit and the toolkit see what goes in.
  bool drop(QDropEvent* drop) {
    const QString text = drop->mimeData()->text();
    const QString piece = InsertedPiece(edit_, text);
    if (piece == text) return false;
    QMimeData taken;
    taken.setText(piece);
    QDropEvent instead(drop->position(), drop->possibleActions(), &taken, drop->buttons(),
                       drop->modifiers());
    instead.setDropAction(drop->dropAction());
    QCoreApplication::sendEvent(edit_, &instead);
    drop->setDropAction(instead.dropAction());
    drop->setAccepted(instead.isAccepted());
    return true;
  }

  QLineEdit* edit_;
};

OneLineInsertions* RuleOf(const QLineEdit* edit) {
  for (QObject* child : edit->children())
    if (auto* rule = dynamic_cast<OneLineInsertions*>(child)) return rule;
  return nullptr;
}

OneLineInsertions* Attach(QLineEdit* edit) {
  if (OneLineInsertions* rule = RuleOf(edit)) return rule;
  return new OneLineInsertions(edit);
}

class OneLineFieldRule final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Polish) return false;
    // A spin box's edit holds a number its own checks read, and takes its keys and its menu
    // through the spin box.
    if (auto* edit = qobject_cast<QLineEdit*>(watched);
        edit && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
      KeepInsertionsOnOneLine(edit);
    return false;
  }
};

}  // namespace

QString InsertedPiece(const QLineEdit* edit, const QString& text) {
  const OneLineInsertions* rule = RuleOf(edit);
  if (!rule) return text;
  const QString line = FirstFilledLine(text);
  return rule->trims ? Trim(line) : line;
}

void KeepInsertionsOnOneLine(QLineEdit* edit) { Attach(edit); }

void TrimInsertedPieces(QLineEdit* edit) { Attach(edit)->trims = true; }

void InstallOneLineFieldRule(QApplication& app) { InstallApplicationRule<OneLineFieldRule>(app); }
