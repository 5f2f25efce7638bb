#include "common/ui/field_events.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <typeinfo>

#include "common/ui/field_rules.h"
#include "common/ui/one_line_fields.h"

namespace {

class FieldFilter final : public QObject {
 public:
  FieldFilter(QWidget* field, FieldHandlers handlers)
      : QObject(field), field_(field), h_(std::move(handlers)) {
    // Before this filter, which so sees a paste key first.
    if (QLineEdit* edit = EditOf(field)) KeepInsertionsOnOneLine(edit);
    field->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // A list that drops from the field, or a menu over it, takes the keyboard for a while and
    // gives it back: no exit and enter for the mark or the rules.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        ThroughPopup(static_cast<QFocusEvent*>(event)))
      return false;
    switch (event->type()) {
      case QEvent::FocusIn:
        focusedIn_ = &WindowClass();
        if (h_.enter) h_.enter();
        break;
      case QEvent::FocusOut:
        // A window being destroyed is hidden by its base class, after its own destructor has
        // run: the focus it loses then must not call into the part already gone.
        if (h_.exit && (!focusedIn_ || WindowClass() == *focusedIn_)) h_.exit();
        break;
      case QEvent::KeyPress:
        if (h_.keyDown && h_.keyDown(static_cast<QKeyEvent*>(event))) return true;
        break;
      case QEvent::KeyRelease:
        if (h_.keyUp) h_.keyUp(static_cast<QKeyEvent*>(event));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // The class the window is at this moment: while it is destroyed, one of its bases.
  const std::type_info& WindowClass() const {
    const QWidget& window = *field_->window();
    return typeid(window);
  }

  QWidget* field_;
  const std::type_info* focusedIn_ = nullptr;  // the window's own class when the focus came
  FieldHandlers h_;
};

}  // namespace

void OnFieldEvents(QWidget* field, FieldHandlers handlers) {
  new FieldFilter(field, std::move(handlers));
}

QWidget* AddFocusHighlight(QWidget* field, const QString& objectName) {
  auto* frame = new QFrame(field->parentWidget());
  frame->setObjectName(objectName);
  const int m = kFocusFrameMargin;
  frame->setGeometry(field->geometry().adjusted(-m, -m, m, m));
  frame->setStyleSheet(QStringLiteral(
      "QFrame { background: #FFFF80; border: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      " stop:0 #FFD700, stop:1 #FFFFFF); border-radius: 3px; }"));
  frame->hide();
  // Behind the field, and behind every text it reaches into (the caption above the field, the
  // one below it), so that they stay readable while the field has the focus.
  QWidget* lowest = field;
  const QObjectList& siblings = field->parentWidget()->children();
  for (QObject* sibling : siblings) {
    auto* text = qobject_cast<QLabel*>(sibling);
    if (text && !text->isHidden() && text->geometry().intersects(frame->geometry()) &&
        siblings.indexOf(text) < siblings.indexOf(lowest))
      lowest = text;
  }
  frame->stackUnder(lowest);
  OnFieldEvents(field, {.enter = [frame] { frame->show(); }, .exit = [frame] { frame->hide(); }});
  return frame;
}

bool ThroughPopup(const QFocusEvent* event) {
  if (event->reason() == Qt::PopupFocusReason) return true;
  if (event->type() != QEvent::FocusOut) return false;
  const QWidget* to = QApplication::focusWidget();
  return to && to->window()->windowType() == Qt::Popup;
}

bool IsEnterKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
