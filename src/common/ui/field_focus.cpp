#include "common/ui/field_focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace {

// The edit whose text the user types into when `widget` has the focus.
QLineEdit* TextOf(QObject* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
  // An editable combo takes the focus itself and hands it to its edit.
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  return nullptr;
}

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
          // field it stands focused in is the program's choice.
          Remember(shown_, widget);
          Watch(widget);
        }
        break;
      case QEvent::FocusIn:
        FocusArrives(widget, static_cast<QFocusEvent*>(event)->reason());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  struct Entry {
    QPointer<QWidget> window;
    QPointer<QWidget> field;
  };

  static void Remember(std::vector<Entry>& list, QWidget* window, QWidget* field = nullptr) {
    Forget(list, window);
    list.push_back({window, field});
  }
  static void Forget(std::vector<Entry>& list, const QWidget* window) {
    std::erase_if(list, [window](const Entry& e) { return !e.window || e.window == window; });
  }
  static const Entry* Find(const std::vector<Entry>& list, const QWidget* window) {
    for (const Entry& e : list)
      if (e.window == window) return &e;
    return nullptr;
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
              if (field->window() == window) Remember(moved_, window, field);
            });
  }

  void FocusArrives(QWidget* widget, Qt::FocusReason reason) {
    QWidget* window = widget->window();
    bool programs = reason == Qt::OtherFocusReason;
    if (reason == Qt::ActiveWindowFocusReason) {
      const Entry* moved = Find(moved_, window);
      programs = Find(shown_, window) || (moved && moved->field == widget);
    }
    if (reason != Qt::PopupFocusReason) {
      Forget(shown_, window);
      Forget(moved_, window);
    }
    if (!programs) return;
    if (QLineEdit* text = TextOf(widget)) text->selectAll();
  }

  // Qt marks the first row of a list that takes the focus with none current; a combo with no
  // chosen item opens its list with none.
  static void ListOpens(QWidget* container) {
    auto* combo = qobject_cast<QComboBox*>(container->parentWidget());
    if (combo && combo->currentIndex() < 0) combo->view()->setCurrentIndex(QModelIndex());
  }

  static constexpr const char* kWatched = "moviraFocusWatched";
  std::vector<Entry> shown_;  // windows shown by the program, not yet focused since
  std::vector<Entry> moved_;  // fields the program focused while their window was not active
};

}  // namespace

void InstallFieldFocusRule(QApplication& app) {
  static QPointer<QObject> installed;
  if (installed) return;
  installed = new FieldFocusRule(&app);
  app.installEventFilter(installed);
}
