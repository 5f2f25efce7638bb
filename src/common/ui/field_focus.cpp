#include "common/ui/field_focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "common/ui/field_rules.h"

namespace {

// A window the user types in: not a menu, a list that drops or a tip.
bool IsWindowWithFields(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

class FieldFocusRule final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Show:
        if (widget->inherits("QComboBoxPrivateContainer")) {
          ListOpens(widget);
        } else if (IsWindowWithFields(widget) && !event->spontaneous()) {
          // Shown by the program (a window restored by the user shows spontaneously): the
          // field it stands focused in, whichever it is, is the program's choice.
          Expect(widget, nullptr);
          Watch(widget);
        }
        break;
      case QEvent::FocusIn:
        FocusArrives(widget, static_cast<QFocusEvent*>(event)->reason());
        break;
      case QEvent::KeyPress:
        return KeyInListWithNoRow(widget, static_cast<QKeyEvent*>(event));
      default:
        break;
    }
    return false;
  }

 private:
  // A window whose next focus the program chose: `field`, or any field where it is null.
  struct Expected {
    QPointer<QWidget> window;
    QPointer<QWidget> field;
  };

  Expected* Find(const QWidget* window) {
    for (Expected& e : expected_)
      if (e.window == window) return &e;
    return nullptr;
  }
  void Forget(const QWidget* window) {
    std::erase_if(expected_,
                  [window](const Expected& e) { return !e.window || e.window == window; });
  }
  void Expect(QWidget* window, QWidget* field) {
    Forget(window);
    expected_.push_back({window, field});
  }

  // The focus the program moves in a window that is not active reaches the field only when the
  // window becomes active, and then as the window's own return to the front: it is told here,
  // when it is moved.
  void Watch(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || handle->property(kWatched).toBool()) return;
    handle->setProperty(kWatched, true);
    connect(handle, &QWindow::focusObjectChanged, this,
            [this, window = QPointer(window)](QObject* to) {
              if (!window || window->isActiveWindow() || !to || !to->isWidgetType()) return;
              auto* field = static_cast<QWidget*>(to);
              const Expected* shown = Find(window);
              if (field->window() == window && !(shown && !shown->field)) Expect(window, field);
            });
  }

  void FocusArrives(QWidget* widget, Qt::FocusReason reason) {
    QWidget* window = widget->window();
    // Some dialogs take the focus themselves as they show, before any of their fields does.
    if (widget == window) return;
    bool programs = reason == Qt::OtherFocusReason;
    if (reason == Qt::ActiveWindowFocusReason) {
      const Expected* expected = Find(window);
      programs = expected && (!expected->field || expected->field == widget);
    }
    // The focus coming back from a dropped list or a menu is not the window's first.
    if (reason != Qt::PopupFocusReason) Forget(window);
    if (!programs) return;
    if (QLineEdit* text = EditOf(widget)) text->selectAll();
  }

  // Qt marks the first row of a list that takes the focus with none current; a combo with no
  // chosen item opens its list with none.
  static void ListOpens(QWidget* container) {
    auto* combo = qobject_cast<QComboBox*>(container->parentWidget());
    if (combo && combo->currentIndex() < 0) combo->view()->setCurrentIndex(QModelIndex());
  }

  // In an open list that marks no row the keys act as from just before its first row (the
  // toolkit takes each of them to the first row): End reaches the last row, Page Down the row a
  // page below the first; Enter closes the list and keeps the field's text, as Escape does.
  static bool KeyInListWithNoRow(QWidget* widget, const QKeyEvent* key) {
    auto* list = qobject_cast<QAbstractItemView*>(widget);
    if (!list || list->currentIndex().isValid() || !list->parentWidget() ||
        !list->parentWidget()->inherits("QComboBoxPrivateContainer"))
      return false;
    auto* combo = qobject_cast<QComboBox*>(list->parentWidget()->parentWidget());
    if (!combo || combo->count() == 0) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      combo->hidePopup();
      return true;
    }
    if (key->key() == Qt::Key_End || key->key() == Qt::Key_PageDown)
      list->setCurrentIndex(
          combo->model()->index(0, combo->modelColumn(), combo->rootModelIndex()));
    return false;
  }

  static constexpr const char* kWatched = "moviraFocusWatched";
  std::vector<Expected> expected_;
};

}  // namespace

void InstallFieldFocusRule(QApplication& app) {
  static QPointer<QObject> installed;
  if (installed) return;
  installed = new FieldFocusRule(&app);
  app.installEventFilter(installed);
}
