#pragma once
// Per-field events as the windows' handlers want them: enter and exit (focus), key down and
// key up. A key-down handler may swallow the key by returning true. A list or menu that opens
// from the field is no exit from it, nor is its closing an enter.
#include <QObject>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class QWidget;

struct FieldHandlers {
  std::function<void()> enter;
  std::function<void()> exit;
  std::function<bool(QKeyEvent*)> keyDown;  // true: the key is discarded
  std::function<void(QKeyEvent*)> keyUp;
};

// Installs the handlers on `field`; they live as long as the field.
void OnFieldEvents(QWidget* field, FieldHandlers handlers);

// How far a field's highlight rectangle reaches beyond the field on every side.
inline constexpr int kFocusFrameMargin = 4;

// The highlight rectangle of a field: `eff` + the field's word, `kFocusFrameMargin` larger
// than the field on every side, yellow, visible exactly while the field has the focus, drawn behind
// the field and the texts it reaches. Creates the frame beside the field and wires the field's
// enter and exit to it; returns the frame.
QWidget* AddFocusHighlight(QWidget* field, const QString& objectName);

// Whether a focus change only passes through a list or menu that opens from the field: the
// toolkit takes the focus from the field as the list opens (once as a popup's, then once more
// as the list's own) and gives it back as it closes. The field keeps its focus meanwhile.
bool ThroughPopup(const QFocusEvent* event);

// True for the Enter key (either the main or the keypad one).
bool IsEnterKey(const QKeyEvent* event);
