// Every list and grid of every window opens, and takes the focus from the keyboard or the
// program, with nothing chosen and nothing framed: the first Down chooses the first line or cell.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "common/result_list.h"
#include "common/ui/export_window.h"
#include "common/ui/result_list_window.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using ListsWithNothingChosenTest = WindowSetTest;

// A window's own lists and grids: not a grid's headers, a combo's list, a window of its own,
// nor a calendar's days, where a date is always chosen.
QList<QAbstractItemView*> ListsOf(QWidget* window) {
  QList<QAbstractItemView*> lists;
  for (QAbstractItemView* list : window->findChildren<QAbstractItemView*>())
    if (list->window() == window && !qobject_cast<QHeaderView*>(list) &&
        !qobject_cast<QCalendarWidget*>(list->parentWidget()))
      lists << list;
  return lists;
}

// Rows in a list its window fills only later (a search, an archive read); a grid has its blank
// design rows already.
void GiveRows(QAbstractItemView* list) {
  if (list->model() && list->model()->rowCount(list->rootIndex()) > 0) return;
  if (auto* items = qobject_cast<QListWidget*>(list)) {
    for (int i = 1; i <= 12; ++i) items->addItem(QStringLiteral("Riga %1").arg(i));
  } else if (auto* lines = qobject_cast<ResultListModel*>(list->model())) {
    CompactList filled;
    for (int i = 1; i <= 12; ++i) filled.append(QStringLiteral("Riga %1").arg(i), i - 1);
    lines->setLines(std::move(filled));
  } else {
    list->setModel(new QStandardItemModel(12, 2, list));
  }
}

QString NameOf(const QWidget* window, const QAbstractItemView* list) {
  return window->objectName() + QLatin1Char('.') + list->objectName();
}

TEST_F(ListsWithNothingChosenTest, NoListOrGridMarksALineUntilTheUserChoosesOne) {
  QStringList faults, walked;
  ForEveryWindow([&](QWidget* window) {
    const QList<QAbstractItemView*> lists = ListsOf(window);
    if (lists.isEmpty()) return;
    ShowActive(window, faults);
    for (QAbstractItemView* list : lists) {
      const QString name = NameOf(window, list);
      walked << name;
      // As the window shows it, and as it stands once filled.
      for (const bool filled : {false, true}) {
        if (list->currentIndex().isValid()) {
          faults << name + QStringLiteral(": row %1 current as it %2")
                               .arg(list->currentIndex().row())
                               .arg(filled ? QStringLiteral("is filled") : QStringLiteral("opens"));
          list->selectionModel()->clearCurrentIndex();
        }
        GiveRows(list);
      }
      for (QWidget* w = list; w != window; w = w->parentWidget()) w->show();
      for (const Qt::FocusReason reason :
           {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        window->setFocus();
        const QImage unfocused = list->viewport()->grab().toImage();
        list->setFocus(reason);
        if (!list->hasFocus()) {
          faults << name + QStringLiteral(": takes no focus");
          break;
        }
        if (list->currentIndex().isValid())
          faults << name + QStringLiteral(": row %1 current after focus %2")
                               .arg(list->currentIndex().row())
                               .arg(int(reason));
        else if (list->viewport()->grab().toImage() != unfocused)
          faults << name + QStringLiteral(": painted otherwise after focus %1").arg(int(reason));
      }
      QTest::keyClick(list, Qt::Key_Down);
      const QModelIndex chosen = list->currentIndex();
      if (chosen.row() != 0)
        faults << name + QStringLiteral(": Down reaches row %1").arg(chosen.row());
      else if (list->selectionMode() != QAbstractItemView::NoSelection &&
               !list->selectionModel()->isSelected(chosen))
        faults << name + QStringLiteral(": Down chooses nothing");
    }
    window->hide();
  });
  // The result lists of the finders and summaries, the exports' grids, the planner's vehicles,
  // the price list, the article import.
  EXPECT_GE(walked.size(), 40) << walked.join(' ').toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Tab leaves an export grid as it leaves every list, walking none of its cells: the first Down
// after it, back in the grid, marks the first row.
TEST_F(ListsWithNothingChosenTest, TabLeavesAnExportGridWithoutWalkingItsCells) {
  const int grids = ForEveryExport([&](ExportWindow* window) {
    QTableView* grid = window->grid();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_FALSE(grid->currentIndex().isValid())
        << "Tab marked row " << grid->currentIndex().row() + 1;
    grid->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    window->hide();
  });
  EXPECT_GE(grids, 16);
}

}  // namespace
