#pragma once
// A text brought into a field the ways the user brings one: Ctrl+V, the field's menu
// ("Incolla") and a drop from another program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

// The field that takes the keys and the menu for `edit`: its combo, or the edit itself.
inline QWidget* FieldOf(QLineEdit* edit) {
  auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
  return combo && combo->lineEdit() == edit ? static_cast<QWidget*>(combo) : edit;
}

// Ctrl+V as the keyboard sends it, with its control character.
inline void PasteWithKeys(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  QWidget* field = FieldOf(edit);
  QTest::sendKeyEvent(QTest::Press, field, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Release, field, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
}

// The field's menu opened by a right click on the edit, and its "Incolla" chosen; false when
// the field shows no menu with it.
inline bool PasteWithMenu(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  const QPoint at = edit->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
  QCoreApplication::sendEvent(edit, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  QAction* paste = nullptr;
  for (QAction* action : menu->actions())
    if (action->text().contains(QLatin1String("Incolla"))) paste = action;
  // As a click on it: the menu closes, then the choice acts.
  menu->close();
  if (paste) paste->trigger();
  return paste;
}

// A drop from another program at the end of the field's text, as the user's mouse brings it:
// in, over, let go. True when the field took it.
inline bool DropAtEnd(QLineEdit* edit, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF end(edit->width() - 3, edit->height() / 2.0);
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(end.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &enter);
  QDragMoveEvent move(end.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &move);
  QDropEvent drop(end, actions, &data, Qt::LeftButton, Qt::NoModifier);
  drop.setDropAction(Qt::MoveAction);
  QCoreApplication::sendEvent(edit, &drop);
  return drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
}

// The ways a text comes into a field, with their names for a failure's message.
enum class TextWay { Set, Keys, Menu, Drop };

struct TextWayCase {
  TextWay way;
  const char* name;
};

// `text` put into `edit` the case's way: set by the program, or brought by the user.
inline void BringIn(QLineEdit* edit, TextWay way, const QString& text) {
  switch (way) {
    case TextWay::Set:
      edit->setText(text);
      break;
    case TextWay::Keys:
      PasteWithKeys(edit, text);
      break;
    case TextWay::Menu:
      EXPECT_TRUE(PasteWithMenu(edit, text)) << edit->objectName().toStdString();
      break;
    case TextWay::Drop:
      DropAtEnd(edit, text);
      break;
  }
}
