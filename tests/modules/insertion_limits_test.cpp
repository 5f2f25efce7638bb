// Every field with a typing limit, in every window, takes an insertion whole or not at all: a
// paste, a drop or a paste over a selection after which the text would pass the limit inserts
// nothing and leaves the text, the selection and the caret as they were; one that exactly fills
// the field is taken whole.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include "common/ui/field_rules.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using InsertionLimitsTest = WindowSetTest;

struct Shown {
  QString text;
  int caret;
  int selectionStart;
  QString selected;
  bool operator==(const Shown&) const = default;
};

Shown ShownIn(const QLineEdit* edit) {
  return {edit->text(), edit->cursorPosition(), edit->selectionStart(), edit->selectedText()};
}

QString Describe(const Shown& s) {
  return QStringLiteral("\"%1\" caret %2 selected \"%3\" from %4")
      .arg(s.text)
      .arg(s.caret)
      .arg(s.selected)
      .arg(s.selectionStart);
}

// A drop from another program at the end of the field's text, as the user's mouse brings it:
// in, over, let go. True when the field took it.
bool DropAtEnd(QLineEdit* edit, const QString& text) {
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

enum class Way { Paste, PasteOverSelection, Drop };

struct Case {
  Way way;
  const char* name;
};

constexpr Case kCases[] = {{Way::Paste, "a paste"},
                           {Way::PasteOverSelection, "a paste over a selection"},
                           {Way::Drop, "a drop"}};

// The field before the insertion: some text with the caret inside it, or two of its characters
// selected from right to left; as much as leaves room for one character at least.
void Prepare(QLineEdit* edit, Way way, int limit) {
  edit->setText(QStringLiteral("1234").left(std::min(4, limit - 1)));
  if (way == Way::PasteOverSelection && edit->text().size() >= 3)
    edit->setSelection(3, -2);
  else
    edit->setCursorPosition(std::min(1, int(edit->text().size())));
}

// The characters the field has room for, once the insertion has taken the selection's place.
int Room(const QLineEdit* edit, int limit) {
  return limit - int(edit->text().size()) + int(edit->selectedText().size());
}

// Inserts `text` the case's way; true when the field reports a drop taken (a paste always).
bool Insert(QLineEdit* edit, Way way, const QString& text) {
  if (way == Way::Drop) return DropAtEnd(edit, text);
  QApplication::clipboard()->setText(text);
  edit->paste();  // as the field's menu does
  return true;
}

TEST_F(InsertionLimitsTest, AnInsertionPastTheLimitInsertsNothingAndOneThatFillsItGoesInWhole) {
  QStringList faults;
  QStringList walked;
  ForEveryWindow([&](QWidget* window) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
      const int limit = InsertionLimitOf(edit);
      if (limit == 0 || edit->window() != window || edit->isReadOnly()) continue;
      const QString name =
          window->objectName() + QLatin1Char('.') +
          (edit->objectName().isEmpty() ? edit->parentWidget()->objectName() : edit->objectName());
      walked << name;
      for (const Case& c : kCases) {
        const QString how = name + QStringLiteral(", ") + QLatin1String(c.name);
        // One character too many: nothing changes, and a drop is refused.
        Prepare(edit, c.way, limit);
        const Shown before = ShownIn(edit);
        const bool taken = Insert(edit, c.way, QString(Room(edit, limit) + 1, u'9'));
        if (ShownIn(edit) != before)
          faults << how + QStringLiteral(" one past the limit: ") + Describe(before) +
                        QStringLiteral(" became ") + Describe(ShownIn(edit));
        if (c.way == Way::Drop && taken)
          faults << how + QStringLiteral(" one past the limit: the drop was taken");
        // Exactly the room left: all of it goes in.
        Prepare(edit, c.way, limit);
        const QString filling(Room(edit, limit), u'9');
        if (!Insert(edit, c.way, filling) || edit->text().size() != limit ||
            !edit->text().contains(filling))
          faults << how + QStringLiteral(" that fills the field: \"%1\"").arg(edit->text());
      }
    }
  });
  // Among them the editors' fields, the finders' criteria, the dialogs' and the one-day booking.
  EXPECT_GE(walked.size(), 600) << walked.join(' ').toStdString();
  EXPECT_TRUE(walked.contains(QStringLiteral("frmGiorno.txtPrenotazione")))
      << walked.join(' ').toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace
