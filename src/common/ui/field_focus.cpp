#include "common/ui/field_focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QSignalBlocker>
#include <QWindow>
#include <vector>

#include "common/ui/application_rule.h"
#include "common/ui/field_rules.h"
#include "common/ui/windows.h"

namespace {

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
        } else if (IsUsersWindow(widget) && !event->spontaneous()) {
          // Shown by the program (a window restored by the user shows spontaneously): the
          // field it stands focused in, whichever it is, is the program's choice.
          Expect(widget, nullptr);
          Watch(widget);
        }
        break;
      case QEvent::FocusIn: {
        if (widget == delivering_) break;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        FocusArrives(widget, reason);
        if (reason != Qt::MouseFocusReason)
          if (QAbstractItemView* list = ListWithNoRow(widget))
            return FocusInListWithNoRow(list, event);
        break;
      }
      case QEvent::KeyPress:
        if (widget == delivering_) break;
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

  // A list, a grid or a combo's open list that has rows and none of them current.
  static QAbstractItemView* ListWithNoRow(QWidget* widget) {
    auto* list = qobject_cast<QAbstractItemView*>(widget);
    if (!list || !list->model() || !list->selectionModel() || list->currentIndex().isValid())
      return nullptr;
    return list->model()->rowCount(list->rootIndex()) > 0 ? list : nullptr;
  }

  // The toolkit makes the first row current when the keyboard or the program brings the focus
  // into a list with none, and frames it: the list is left as it was, and nobody hears of the
  // passing row (the planner's menu would take it for a chosen vehicle). A click chooses the row
  // clicked, and so is left to the toolkit.
  bool FocusInListWithNoRow(QAbstractItemView* list, QEvent* event) {
    const QPointer<QAbstractItemView> alive(list);
    const QPointer<QItemSelectionModel> rows(list->selectionModel());
    delivering_ = list;
    {
      const QSignalBlocker quiet(rows.data());
      QCoreApplication::sendEvent(list, event);
      if (rows && rows->currentIndex().isValid()) rows->clearCurrentIndex();
    }
    delivering_ = nullptr;
    if (alive) alive->viewport()->update();
    return true;
  }

  // A combo with no chosen item opens its list with no row marked, showing its first rows: the
  // keys then act from just before the first row, where the user looks. So does one whose text no
  // longer shows its chosen item (emptied by Backspace, by the program or a new card, or typed
  // over): its list does not offer back the value the field no longer holds.
  static void ListOpens(QWidget* container) {
    auto* combo = qobject_cast<QComboBox*>(container->parentWidget());
    if (!combo || ShowsItsChoice(combo)) return;
    combo->view()->setCurrentIndex(QModelIndex());
    combo->view()->scrollToTop();
  }

  // Whether the combo's text is its chosen item's. Clearing an editable combo's text leaves its
  // chosen item as it was.
  static bool ShowsItsChoice(const QComboBox* combo) {
    const int chosen = combo->currentIndex();
    return chosen >= 0 && (!combo->isEditable() || combo->currentText() == combo->itemText(chosen));
  }

  // In a list that marks no row the keys act as from just before its first row (the toolkit
  // takes each of them to the first row): End reaches the last row, Page Down the row a page
  // below the first, and either chooses the first row where that is the row it reaches (a list
  // of one line). In a combo's open list Enter closes the list and keeps the field's text, as
  // Escape does.
  bool KeyInListWithNoRow(QWidget* widget, QKeyEvent* key) {
    QAbstractItemView* list = ListWithNoRow(widget);
    if (!list) return false;
    QWidget* container = list->parentWidget();
    if (container && container->inherits("QComboBoxPrivateContainer") &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      if (auto* combo = qobject_cast<QComboBox*>(container->parentWidget())) {
        combo->hidePopup();
        return true;
      }
    }
    if (key->key() != Qt::Key_End && key->key() != Qt::Key_PageDown) return false;
    const QModelIndex first = FirstRowOf(list);
    if (!first.isValid()) return false;
    const QPointer<QAbstractItemView> alive(list);
    const QPointer<QItemSelectionModel> rows(list->selectionModel());
    {
      // The first row becomes current unheard: only the row the key reaches is told.
      const QSignalBlocker quiet(rows.data());
      rows->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }
    delivering_ = list;
    QCoreApplication::sendEvent(list, key);
    delivering_ = nullptr;
    // The key stayed on the first row: the toolkit, moving nowhere, chose nothing.
    if (alive && rows && rows->currentIndex() == first && !rows->isSelected(first)) {
      {
        const QSignalBlocker quiet(rows.data());
        rows->clearCurrentIndex();
      }
      alive->setCurrentIndex(first);
    }
    return true;
  }

  // The first row, in the column the list shows (the program hides no row or column).
  static QModelIndex FirstRowOf(const QAbstractItemView* list) {
    const auto* lines = qobject_cast<const QListView*>(list);
    return list->model()->index(0, lines ? lines->modelColumn() : 0, list->rootIndex());
  }

  static constexpr const char* kWatched = "moviraFocusWatched";
  std::vector<Expected> expected_;
  QWidget* delivering_ = nullptr;  // the list whose focus or key this rule hands over itself
};

}  // namespace

void InstallFieldFocusRule(QApplication& app) { InstallApplicationRule<FieldFocusRule>(app); }
