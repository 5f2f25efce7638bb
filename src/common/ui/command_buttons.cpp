#include "common/ui/command_buttons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/application_rule.h"
#include "common/ui/field_events.h"

namespace {

// Qt's own dialogs work with a default button: Enter in a message box or in a file name presses
// it, and its frame shows which one it is.
bool InQtOwnDialog(const QWidget* widget) {
  static const char* const kQtDialogs[] = {
      "QMessageBox",      "QFileDialog",         "QAbstractPrintDialog", "QPrintPropertiesDialog",
      "QPageSetupDialog", "QPrintPreviewDialog", "QColorDialog",         "QFontDialog",
      "QInputDialog",     "QProgressDialog",     "QErrorMessage",        "QWizard"};
  const QWidget* window = widget->window();
  for (const char* name : kQtDialogs)
    if (window->inherits(name)) return true;
  return false;
}

// A button that runs a command. Check boxes and radio buttons are choices: Enter leaves them be.
QAbstractButton* CommandButton(QWidget* widget) {
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) return nullptr;
  return button;
}

class CommandButtonRule final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Polish:
      case QEvent::Show:
        // Polished before its dialog shows, when the dialog makes its first auto-default button
        // the default; a button put into a window after that is caught when it shows.
        if (auto* button = qobject_cast<QPushButton*>(watched))
          if (!button->isWindow() && !InQtOwnDialog(button)) button->setAutoDefault(false);
        break;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsEnterKey(key) || !watched->isWidgetType()) break;
        auto* widget = static_cast<QWidget*>(watched);
        if (InQtOwnDialog(widget)) break;
        // Enter moves the focus along a window's fields as Tab does; where it goes shows as it
        // does after Tab, a button's focus included.
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        QAbstractButton* button = CommandButton(widget);
        if (!button) break;
        // Held down, Enter presses once, as Space does. The key goes no further: an on-demand
        // window or a dialog would take it for its own.
        if (!key->isAutoRepeat()) button->click();
        return true;
      }
      default:
        break;
    }
    return false;
  }
};

}  // namespace

void InstallCommandButtonRule(QApplication& app) { InstallApplicationRule<CommandButtonRule>(app); }
