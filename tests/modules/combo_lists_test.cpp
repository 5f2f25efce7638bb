// Every combo box of every window, list-only or editable, drops its list under it (above it only
// where the screen has no room below), at its own width, with no more than its bounded number of
// rows and a scroll bar for the rest.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "support/window_look.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using ComboListsTest = WindowSetTest;

// What is wrong with the open list of `combo`, or nothing.
QString ListFault(QComboBox* combo) {
  QAbstractItemView* view = combo->view();
  const QWidget* list = view->window();
  const QRect at(list->mapToGlobal(QPoint()), list->size());
  const QRect by(combo->mapToGlobal(QPoint()), combo->size());
  const QRect screen = combo->screen()->availableGeometry();
  QStringList faults;
  // Under it, its top on the combo's last line or the line after; above it likewise.
  const bool below = at.top() == by.bottom() || at.top() == by.bottom() + 1;
  const bool above = at.bottom() == by.top() || at.bottom() == by.top() - 1;
  if (!below && !above)
    faults << QStringLiteral("opens from %1 to %2, the combo from %3 to %4")
                  .arg(at.top())
                  .arg(at.bottom())
                  .arg(by.top())
                  .arg(by.bottom());
  else if (above && by.bottom() + at.height() <= screen.bottom())
    faults << QStringLiteral("opens above with room below");
  // At its left edge, unless that would take it past the screen's right edge.
  const bool aligned = at.left() == by.left() ||
                       (at.right() == screen.right() && by.left() + at.width() > screen.right());
  if (!aligned || at.width() != by.width())
    faults << QStringLiteral("%1 px wide at x %2, the combo %3 px at x %4")
                  .arg(at.width())
                  .arg(at.left())
                  .arg(by.width())
                  .arg(by.left());
  const int rowHeight = view->sizeHintForRow(0);
  const int rows = rowHeight > 0 ? (view->viewport()->height() + rowHeight - 1) / rowHeight : 0;
  if (rows > combo->maxVisibleItems())
    faults << QStringLiteral("%1 rows shown, at most %2").arg(rows).arg(combo->maxVisibleItems());
  if (combo->count() > rows && !view->verticalScrollBar()->isVisible())
    faults << QStringLiteral("%1 of %2 rows shown, no scroll bar").arg(rows).arg(combo->count());
  return faults.join(QStringLiteral("; "));
}

TEST_F(ComboListsTest, EveryComboDropsItsListUnderItAtItsWidthWithBoundedRows) {
  QStringList faults;
  int listOnly = 0, editable = 0;
  ForEveryWindow([&](QWidget* window) {
    window->show();
    QApplication::processEvents();
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
      if (!combo->isVisible() || !combo->isEnabled() || combo->count() == 0) continue;
      // The list stands where it is put whatever is chosen; the first entry is the common case.
      combo->showPopup();
      QApplication::processEvents();
      if (!combo->view()->isVisible()) {
        faults << window->objectName() + QLatin1Char('.') + combo->objectName() +
                      QStringLiteral(": no list");
        continue;
      }
      ++(combo->isEditable() ? editable : listOnly);
      const QString fault = ListFault(combo);
      if (!fault.isEmpty())
        faults << window->objectName() + QLatin1Char('.') + combo->objectName() +
                      QStringLiteral(": ") + fault;
      combo->hidePopup();
      QApplication::processEvents();
    }
    window->hide();
  });
  // The reservation summaries' day and month lists, and the editors' many editable ones.
  EXPECT_GE(listOnly, 3);
  EXPECT_GT(editable, 20);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A click on a combo's arrow while another field has the focus: the other field's mark goes, the
// combo's shows while its list is open and stays once it closes.
TEST_F(ComboListsTest, AComboKeepsItsFocusMarkWhileItsListIsOpen) {
  QStringList faults, seen;
  ForEveryWindow([&](QWidget* window) {
    const QHash<QWidget*, QWidget*> marks = FocusMarks(window);
    if (marks.isEmpty()) return;
    if (!ShowActive(window, faults)) return;
    for (auto [field, mark] : marks.asKeyValueRange()) {
      auto* combo = qobject_cast<QComboBox*>(field);
      if (!combo || !combo->isVisible() || !combo->isEnabled() || combo->count() == 0) continue;
      const QString name = window->objectName() + QLatin1Char('.') + combo->objectName();
      QWidget* other = nullptr;
      for (QWidget* w : marks.keys())
        if (w != combo && w->isVisible() && w->isEnabled()) other = w;
      if (!other) continue;
      seen << name;
      other->setFocus();
      QApplication::processEvents();
      QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
      QApplication::processEvents();
      if (!combo->view()->isVisible()) {
        faults << name + QStringLiteral(": no list");
        continue;
      }
      if (!mark->isVisible()) faults << name + QStringLiteral(": no mark while its list is open");
      if (marks.value(other)->isVisible())
        faults << name + QStringLiteral(": ") + other->objectName() +
                      QStringLiteral(" still marked");
      QTest::keyClick(combo->view(), Qt::Key_Escape);
      QApplication::processEvents();
      if (combo->view()->isVisible()) faults << name + QStringLiteral(": the list stays open");
      if (!mark->isVisible()) faults << name + QStringLiteral(": no mark once its list closed");
    }
    window->hide();
  });
  // The planner's date range, the rate and warehouse editors, the card editors' lists.
  EXPECT_GE(seen.size(), 10) << seen.join(' ').toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The last row of the combo's list that has a text.
int LastFilledRow(const QComboBox* combo) {
  int row = combo->count() - 1;
  while (row > 0 && combo->itemText(row).isEmpty()) --row;
  return row;
}

void ClickArrow(QComboBox* combo) {
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
}

// Chooses `row` through the list, as the user does: the list opened with a click on its arrow,
// End, Up to the row, Enter.
void Choose(QComboBox* combo, int row) {
  ClickArrow(combo);
  QTest::keyClick(combo->view(), Qt::Key_End);
  for (int up = combo->count() - 1; up > row; --up) QTest::keyClick(combo->view(), Qt::Key_Up);
  QTest::keyClick(combo->view(), Qt::Key_Return);
}

// Every list combo of every window, list-only or editable, emptied as the field is in its card
// (Backspace, Delete, the program): its list opened again without leaving the field (a click on
// its arrow; F4 or Alt+Down where the field's keys let them through) marks no row and shows its
// first rows, Enter keeps the field empty, and the value chosen again is taken as before.
TEST_F(ComboListsTest, AnEmptiedComboOpensItsListOnNothing) {
  struct Emptying {
    const char* how;
    std::function<void(QComboBox*, bool listOnly)> empty;
  };
  // A list-only field empties whole with its caret anywhere; an editable one with its text
  // selected.
  const auto key = [](Qt::Key key, bool atEnd) {
    return [key, atEnd](QComboBox* c, bool listOnly) {
      if (!listOnly)
        c->lineEdit()->selectAll();
      else if (atEnd)
        c->lineEdit()->end(false);
      else
        c->lineEdit()->home(false);
      QTest::keyClick(c, key);
    };
  };
  const Emptying kEmptyings[] = {
      {"Backspace", key(Qt::Key_Backspace, true)},
      {"Delete", key(Qt::Key_Delete, false)},
      {"the program", [](QComboBox* c, bool) { c->setEditText({}); }},
  };
  struct Opening {
    const char* how;
    void (*open)(QComboBox*);
    bool byKeys;  // keys a list-only field discards
  };
  const Opening kOpenings[] = {
      {"a click on its arrow", ClickArrow, false},
      {"F4", [](QComboBox* c) { QTest::keyClick(c, Qt::Key_F4); }, true},
      {"Alt+Down", [](QComboBox* c) { QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier); }, true},
  };
  QStringList faults, listOnly, editable;
  ForEveryWindow([&](QWidget* window) {
    QList<QComboBox*> combos;
    for (QComboBox* combo : window->findChildren<QComboBox*>())
      if (combo->isEditable() && combo->window() == window) combos << combo;
    if (combos.isEmpty()) return;
    // Some lists are filled as their window shows.
    if (!ShowActive(window, faults)) return;
    for (QComboBox* combo : combos) {
      // A card's combos show once a year is opened.
      for (QWidget* w = combo; w != window; w = w->parentWidget()) w->show();
      if (!combo->isEnabled() || combo->count() == 0) continue;
      const QString name = window->objectName() + QLatin1Char('.') + combo->objectName();
      combo->setFocus(Qt::TabFocusReason);
      combo->setEditText({});
      QTest::keyClick(combo, '5');
      const bool onlyList = combo->currentText().isEmpty();
      (onlyList ? listOnly : editable) << name;
      const int row = LastFilledRow(combo);
      const QString value = combo->itemText(row);
      for (const Emptying& emptying : kEmptyings) {
        for (const Opening& opening : kOpenings) {
          if (onlyList && opening.byKeys) continue;
          const QString how = name + QStringLiteral(", ") + QLatin1String(emptying.how) +
                              QStringLiteral(", opened by ") + QLatin1String(opening.how) +
                              QStringLiteral(": ");
          combo->setFocus(Qt::TabFocusReason);
          Choose(combo, row);
          if (combo->currentText() != value) {
            faults << how + QStringLiteral("\"%1\" chosen, \"%2\" shown")
                                .arg(value, combo->currentText());
            continue;
          }
          emptying.empty(combo, onlyList);
          if (!combo->currentText().isEmpty()) {
            faults << how + QStringLiteral("not emptied, \"%1\"").arg(combo->currentText());
            continue;
          }
          opening.open(combo);
          QAbstractItemView* view = combo->view();
          if (!view->isVisible()) {
            faults << how + QStringLiteral("no list");
            continue;
          }
          if (view->currentIndex().isValid())
            faults << how + QStringLiteral("\"%1\" marked")
                                .arg(combo->itemText(view->currentIndex().row()));
          if (!view->selectionModel()->selectedIndexes().isEmpty())
            faults << how + QStringLiteral("a row selected");
          if (const int top = view->indexAt(QPoint(2, 2)).row(); top != 0)
            faults << how + QStringLiteral("opens on row %1").arg(top);
          QTest::keyClick(view, Qt::Key_Return);
          if (view->isVisible()) {
            faults << how + QStringLiteral("Enter leaves the list open");
            combo->hidePopup();
          }
          if (!combo->currentText().isEmpty())
            faults << how + QStringLiteral("Enter gives \"%1\"").arg(combo->currentText());
          // Chosen again, and kept as the focus leaves.
          Choose(combo, row);
          window->setFocus();
          if (combo->currentText() != value)
            faults << how + QStringLiteral("\"%1\" chosen again, \"%2\" kept")
                                .arg(value, combo->currentText());
        }
      }
    }
    window->hide();
  });
  // The maintenance card's four lists, the warehouse article's VAT rate, the reservation card's
  // eight and the planner's date range; the editors' province and other editable lists.
  for (const char* name :
       {"frmScadenzario.txtOreApp", "frmScadenzario.txtMinutiApp", "frmMagazzino.txtPercIva",
        "frmIntervallo.txtMeseFine", "frmPrenotazioni.txtMinutiRic"})
    EXPECT_TRUE(listOnly.contains(QLatin1String(name))) << name;
  EXPECT_EQ(listOnly.size(), 17) << listOnly.join(' ').toStdString();
  EXPECT_GT(editable.size(), 20) << editable.join(' ').toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
