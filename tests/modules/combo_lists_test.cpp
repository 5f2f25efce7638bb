// Every combo box of every window, list-only or editable, drops its list under it (above it only
// where the screen has no room below), at its own width, with no more than its bounded number of
// rows and a scroll bar for the rest.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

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
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
      faults << window->objectName() + QStringLiteral(": never active");
      return;
    }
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

}  // namespace
