// Where the program puts the focus, what the user types replaces the field's text; where the
// user put it (a click, a window brought back to the front), the caret stays. A combo with no
// chosen item opens its list with no row marked, and a list or grid with nothing chosen marks no
// row as the focus comes in.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/ui/field_rules.h"

namespace {

struct Desk {
  QWidget window;
  QWidget other;  // another window of the program, to move the activation to and back
  QLineEdit* first = nullptr;
  QLineEdit* field = nullptr;
  QComboBox* combo = nullptr;

  Desk() {
    auto* layout = new QVBoxLayout(&window);
    first = new QLineEdit(QStringLiteral("primo"), &window);
    field = new QLineEdit(QStringLiteral("2026"), &window);
    combo = new QComboBox(&window);
    for (QWidget* w :
         {static_cast<QWidget*>(first), static_cast<QWidget*>(field), static_cast<QWidget*>(combo)})
      layout->addWidget(w);
    window.setObjectName(QStringLiteral("frmProva"));
    field->setObjectName(QStringLiteral("txtAnno"));
    combo->setObjectName(QStringLiteral("txtGiorno"));
    other.resize(100, 100);
    other.move(300, 300);
  }
};

void Activate(QWidget& window) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Shows the window with `first` focused and its caret at the start of its text.
void Open(Desk& d) {
  d.first->setFocus();
  d.window.show();
  Activate(d.window);
  d.first->setCursorPosition(0);
}

QString TypedOver(QLineEdit* edit, QWidget* focus, const QString& keys) {
  QTest::keyClicks(focus, keys);
  return edit->text();
}

struct FocusCase {
  const char* how;
  std::function<void(Desk&)> bring;  // brings the focus to `field`, one way or another
  bool selected;                     // its whole text selected, so typing replaces it
};

TEST(FieldFocusTest, TheFieldTheProgramFocusesHoldsItsTextSelected) {
  const FocusCase cases[] = {
      {"focused by the program in the active window", [](Desk& d) { d.field->setFocus(); }, true},
      {"focused while a box stood over the window, which comes back a moment later",
       [](Desk& d) {
         d.field->setFocus();
         d.field->setCursorPosition(2);
         Activate(d.other);
         d.field->setFocus();
         Activate(d.window);
       },
       true},
      {"the window shown again with the field focused",
       [](Desk& d) {
         d.field->setFocus();
         d.field->setCursorPosition(2);
         Activate(d.other);
         d.window.hide();
         d.field->setFocus();
         d.window.show();
         Activate(d.window);
       },
       true},
      {"entered with Tab", [](Desk& d) { QTest::keyClick(d.first, Qt::Key_Tab); }, true},
      {"clicked", [](Desk& d) { QTest::mouseClick(d.field, Qt::LeftButton, {}, QPoint(4, 4)); },
       false},
      {"the window brought back to the front",
       [](Desk& d) {
         d.field->setFocus();
         d.field->setCursorPosition(2);
         Activate(d.other);
         Activate(d.window);
       },
       false},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.how);
    Desk d;
    Open(d);
    d.other.show();
    Activate(d.window);
    c.bring(d);
    ASSERT_TRUE(d.field->hasFocus());
    EXPECT_EQ(d.field->selectedText() == d.field->text(), c.selected)
        << "selected \"" << d.field->selectedText().toStdString() << "\"";
    const QString typed = TypedOver(d.field, d.field, QStringLiteral("2025"));
    EXPECT_EQ(typed == QStringLiteral("2025"), c.selected) << typed.toStdString();
  }
}

// A dialog shown with no field focused takes a focus event itself first (Qt's own), then gives
// its first field the focus as it becomes active: that field's text is selected too.
TEST(FieldFocusTest, ADialogShownWithNoFieldFocusedSelectsItsFirstField) {
  QDialog dialog;
  auto* stock = new QLineEdit(QStringLiteral("12"), &dialog);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ASSERT_TRUE(stock->hasFocus());
  EXPECT_EQ(stock->selectedText(), QStringLiteral("12"));
}

// A combo reset to no chosen item as it takes the focus keeps its text, selected when the
// program focused it.
TEST(FieldFocusTest, AComboTheProgramFocusesHoldsItsTextSelected) {
  Desk d;
  const FieldRule rules[] = {{.field = "txtGiorno", .next = "txtAnno"}};
  MakeListCombo(d.combo, {QStringLiteral("01"), QStringLiteral("30"), QStringLiteral("31")});
  ApplyFieldRules(&d.window, {.rules = rules});
  d.combo->setCurrentIndex(2);
  Open(d);
  d.combo->setFocus();
  EXPECT_EQ(d.combo->currentIndex(), -1);
  EXPECT_EQ(d.combo->currentText(), QStringLiteral("31"));
  EXPECT_EQ(d.combo->lineEdit()->selectedText(), QStringLiteral("31"));
  QTest::keyClicks(d.combo, QStringLiteral("28"));
  EXPECT_EQ(d.combo->currentText(), QStringLiteral("28"));
  // A click keeps the caret where it put it, through the reset too.
  d.first->setFocus();
  d.combo->setCurrentIndex(1);
  QTest::mouseClick(d.combo->lineEdit(), Qt::LeftButton, {}, QPoint(1, 4));
  EXPECT_EQ(d.combo->currentIndex(), -1);
  EXPECT_EQ(d.combo->currentText(), QStringLiteral("30"));
  EXPECT_FALSE(d.combo->lineEdit()->hasSelectedText());
  EXPECT_EQ(d.combo->lineEdit()->cursorPosition(), 0);
}

TEST(FieldFocusTest, AComboWithNoChosenItemOpensItsListWithNoRowMarked) {
  Desk d;
  MakeListCombo(d.combo, {QStringLiteral("Oraria"), QStringLiteral("Giornaliera")});
  d.combo->setEditText(QStringLiteral("Giornaliera"));
  Open(d);
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    d.combo->setCurrentIndex(-1);
    d.combo->setEditText(QStringLiteral("Giornaliera"));
    d.combo->showPopup();
    EXPECT_FALSE(d.combo->view()->currentIndex().isValid())
        << "row " << d.combo->view()->currentIndex().row() << " marked";
    EXPECT_TRUE(d.combo->view()->selectionModel()->selectedIndexes().isEmpty());
    d.combo->hidePopup();
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("Giornaliera"));
  }
  // A chosen item stands marked in its list.
  d.combo->setCurrentIndex(1);
  d.combo->showPopup();
  EXPECT_EQ(d.combo->view()->currentIndex().row(), 1);
  d.combo->hidePopup();
}

// A combo whose text no longer shows the item chosen in its list (emptied by its keys or by the
// program, or typed over) opens its list as one with nothing chosen: no row marked, its first rows
// shown, and Enter keeps the text. The item chosen again afterwards is taken as before.
TEST(FieldFocusTest, AComboWhoseTextLeftItsChoiceOpensItsListWithNoRowMarked) {
  struct Change {
    const char* how;
    KeyRule key;
    std::function<void(QComboBox*)> change;
    const char* text;  // what the field then holds
  };
  const Change kChanges[] = {
      {"Backspace in a list-only field", KeyRule::ListOnly,
       [](QComboBox* c) { QTest::keyClick(c, Qt::Key_Backspace); }, ""},
      {"Delete in a list-only field", KeyRule::ListOnly,
       [](QComboBox* c) { QTest::keyClick(c, Qt::Key_Delete); }, ""},
      {"emptied by the program", KeyRule::ListOnly, [](QComboBox* c) { c->setEditText({}); }, ""},
      {"selected and deleted", KeyRule::EnterOnly,
       [](QComboBox* c) {
         c->lineEdit()->selectAll();
         QTest::keyClick(c, Qt::Key_Delete);
       },
       ""},
      {"typed over", KeyRule::EnterOnly,
       [](QComboBox* c) {
         c->lineEdit()->selectAll();
         QTest::keyClicks(c, QStringLiteral("15"));
       },
       "15"},
  };
  struct Opening {
    const char* how;
    std::function<void(QComboBox*)> open;
    bool keys;  // by keys a list-only field discards
  };
  const Opening kOpenings[] = {
      {"a click on its arrow",
       [](QComboBox* c) {
         QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 6, c->height() / 2));
       },
       false},
      {"F4", [](QComboBox* c) { QTest::keyClick(c, Qt::Key_F4); }, true},
      {"Alt+Down", [](QComboBox* c) { QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier); }, true},
  };
  QStringList days;
  for (int day = 1; day <= 31; ++day)
    days << QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
  const auto chooseLast = [](QComboBox* c) {
    c->showPopup();
    QTest::keyClick(c->view(), Qt::Key_End);
    QTest::keyClick(c->view(), Qt::Key_Return);
  };
  for (const Change& change : kChanges) {
    for (const Opening& opening : kOpenings) {
      if (opening.keys && change.key == KeyRule::ListOnly) continue;
      SCOPED_TRACE(std::string(change.how) + ", opened by " + opening.how);
      Desk d;
      MakeListCombo(d.combo, days);
      const FieldRule rules[] = {{.field = "txtGiorno", .key = change.key, .next = "txtAnno"},
                                 {.field = "txtAnno"}};
      ApplyFieldRules(&d.window, {.rules = rules});
      Open(d);
      d.combo->setFocus();
      chooseLast(d.combo);
      ASSERT_EQ(d.combo->currentText(), QStringLiteral("31"));
      ASSERT_EQ(d.combo->currentIndex(), 30);
      change.change(d.combo);
      ASSERT_EQ(d.combo->currentText(), QString::fromLatin1(change.text));
      opening.open(d.combo);
      ASSERT_TRUE(d.combo->view()->isVisible()) << "no list";
      EXPECT_FALSE(d.combo->view()->currentIndex().isValid())
          << "row " << d.combo->view()->currentIndex().row() << " marked";
      EXPECT_TRUE(d.combo->view()->selectionModel()->selectedIndexes().isEmpty());
      EXPECT_EQ(d.combo->view()->indexAt(QPoint(2, 2)).row(), 0);
      QTest::keyClick(d.combo->view(), Qt::Key_Return);
      EXPECT_FALSE(d.combo->view()->isVisible()) << "the list stays open";
      EXPECT_EQ(d.combo->currentText(), QString::fromLatin1(change.text));
      chooseLast(d.combo);
      EXPECT_EQ(d.combo->currentText(), QStringLiteral("31"));
      // Back as chosen, the item stands marked again.
      d.combo->showPopup();
      EXPECT_EQ(d.combo->view()->currentIndex().row(), 30);
      d.combo->hidePopup();
    }
  }
}

// In a list that opened with no row marked each key goes where it says, as from just before the
// first row; Enter closes the list and keeps the text, as Escape does.
TEST(FieldFocusTest, KeysInAListWithNoRowMarkedGoWhereTheySay) {
  Desk d;
  QStringList days;
  for (int day = 1; day <= 31; ++day)
    days << QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
  MakeListCombo(d.combo, days);
  Open(d);
  const auto openWithNone = [&d] {
    d.combo->setCurrentIndex(-1);
    d.combo->setEditText(QStringLiteral("15"));
    d.combo->showPopup();
    EXPECT_FALSE(d.combo->view()->currentIndex().isValid());
  };
  // Page Down from the first row, as the toolkit takes it.
  d.combo->setCurrentIndex(0);
  d.combo->showPopup();
  QTest::keyClick(d.combo->view(), Qt::Key_PageDown);
  const int pageBelowFirst = d.combo->view()->currentIndex().row();
  d.combo->hidePopup();
  ASSERT_GT(pageBelowFirst, 1);

  struct KeyCase {
    const char* name;
    Qt::Key key;
    int row;
  };
  const KeyCase kKeys[] = {
      {"Down", Qt::Key_Down, 0}, {"Up", Qt::Key_Up, 0},
      {"Home", Qt::Key_Home, 0}, {"Page Up", Qt::Key_PageUp, 0},
      {"End", Qt::Key_End, 30},  {"Page Down", Qt::Key_PageDown, pageBelowFirst}};
  for (const KeyCase& k : kKeys) {
    SCOPED_TRACE(k.name);
    openWithNone();
    QTest::keyClick(d.combo->view(), k.key);
    EXPECT_EQ(d.combo->view()->currentIndex().row(), k.row);
    d.combo->hidePopup();
  }
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    openWithNone();
    QTest::keyClick(d.combo->view(), enter);
    EXPECT_FALSE(d.combo->view()->isVisible()) << "the list stays open";
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("15"));
    EXPECT_EQ(d.combo->currentIndex(), -1);
  }
  // Enter on a row the keys marked writes it.
  openWithNone();
  QTest::keyClick(d.combo->view(), Qt::Key_End);
  QTest::keyClick(d.combo->view(), Qt::Key_Return);
  EXPECT_FALSE(d.combo->view()->isVisible());
  EXPECT_EQ(d.combo->currentText(), QStringLiteral("31"));

  // Opened again with no row marked, the list shows its first rows, whatever the last opening
  // scrolled to: End, or the chosen "31" (as after a refused save sent the user back to the day).
  const std::pair<const char*, std::function<void()>> kBefore[] = {
      {"after End",
       [&] {
         openWithNone();
         QTest::keyClick(d.combo->view(), Qt::Key_End);
       }},
      {"after the chosen 31",
       [&] {
         d.combo->setCurrentIndex(30);
         d.combo->showPopup();
       }},
  };
  for (const auto& [when, before] : kBefore) {
    SCOPED_TRACE(when);
    before();
    ASSERT_GT(d.combo->view()->indexAt(QPoint(2, 2)).row(), 0) << "the list never scrolled";
    d.combo->hidePopup();
    openWithNone();
    EXPECT_EQ(d.combo->view()->indexAt(QPoint(2, 2)).row(), 0);
    QTest::keyClick(d.combo->view(), Qt::Key_Up);
    EXPECT_EQ(d.combo->view()->currentIndex().row(), 0);
    d.combo->hidePopup();
  }
}

// The lists and grids the windows fill with nothing chosen: a list of lines, one of items, a grid.
struct ListDesk {
  QWidget window;
  QLineEdit* before = nullptr;  // the field Tab leaves for the list
  QAbstractItemView* list = nullptr;

  explicit ListDesk(const std::function<QAbstractItemView*(QWidget*)>& make) {
    auto* layout = new QVBoxLayout(&window);
    before = new QLineEdit(&window);
    list = make(&window);
    layout->addWidget(before);
    layout->addWidget(list);
    window.resize(400, 300);
  }
};

QAbstractItemView* Lines(QWidget* parent) {
  auto* list = new QListView(parent);
  QStringList lines;
  for (int i = 1; i <= 40; ++i) lines << QStringLiteral("Riga %1").arg(i);
  list->setModel(new QStringListModel(lines, list));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

QAbstractItemView* Items(QWidget* parent) {
  auto* list = new QListWidget(parent);
  for (int i = 1; i <= 40; ++i) list->addItem(QStringLiteral("Veicolo %1").arg(i));
  return list;
}

QAbstractItemView* Grid(QWidget* parent) {
  auto* grid = new QTableView(parent);
  auto* cells = new QStandardItemModel(40, 3, grid);
  for (int row = 0; row < 40; ++row)
    for (int column = 0; column < 3; ++column)
      cells->setItem(row, column, new QStandardItem(QStringLiteral("%1.%2").arg(row).arg(column)));
  grid->setModel(cells);
  return grid;
}

const std::pair<const char*, QAbstractItemView* (*)(QWidget*)> kLists[] = {
    {"lines", Lines}, {"items", Items}, {"grid", Grid}};

// Where a key goes from the first row, as the toolkit takes it.
QModelIndex FromFirstRow(QAbstractItemView* (*make)(QWidget*), int key,
                         Qt::KeyboardModifiers modifiers) {
  ListDesk d(make);
  d.window.show();
  d.list->selectionModel()->setCurrentIndex(d.list->model()->index(0, 0),
                                            QItemSelectionModel::NoUpdate);
  QTest::keyClick(d.list, Qt::Key(key), modifiers);
  return d.list->currentIndex();
}

// A list or grid with nothing chosen takes the focus from the keyboard or the program and stays
// so: no row framed, nobody told of one. A click chooses the row clicked.
TEST(FieldFocusTest, AListWithNothingChosenStaysSoAsTheFocusComesIn) {
  const std::pair<const char*, std::function<void(ListDesk&)>> kWays[] = {
      {"Tab", [](ListDesk& d) { QTest::keyClick(d.before, Qt::Key_Tab); }},
      {"the program", [](ListDesk& d) { d.list->setFocus(); }},
      {"its window made active again, as after a box",
       [](ListDesk& d) {
         QWidget box;
         box.show();
         Activate(box);
         d.list->setFocus();
         Activate(d.window);
       }},
  };
  for (const auto& [kind, make] : kLists) {
    for (const auto& [way, bring] : kWays) {
      SCOPED_TRACE(std::string(kind) + " focused by " + way);
      ListDesk d(make);
      d.before->setFocus();
      d.window.show();
      Activate(d.window);
      const QImage unfocused = d.list->viewport()->grab().toImage();
      QSignalSpy told(d.list->selectionModel(), &QItemSelectionModel::currentChanged);
      bring(d);
      ASSERT_TRUE(d.list->hasFocus());
      EXPECT_FALSE(d.list->currentIndex().isValid())
          << "row " << d.list->currentIndex().row() << " current";
      EXPECT_EQ(told.count(), 0);
      EXPECT_TRUE(d.list->viewport()->grab().toImage() == unfocused) << "a row is framed";
    }
    SCOPED_TRACE(kind);
    ListDesk d(make);
    d.window.show();
    Activate(d.window);
    const QRect third = d.list->visualRect(d.list->model()->index(2, 0));
    QTest::mouseClick(d.list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(d.list->currentIndex().row(), 2);
    EXPECT_TRUE(d.list->selectionModel()->isSelected(d.list->currentIndex()));
  }
}

// The keys act as from just before the first row: Down, Up and Home choose the first row, Page
// Down the row a page below it, End the last (in a grid, Ctrl+End its last cell).
TEST(FieldFocusTest, KeysInAListWithNothingChosenGoWhereTheySay) {
  for (const auto& [kind, make] : kLists) {
    const bool grid = QByteArray(kind) == "grid";
    const QModelIndex first = FromFirstRow(make, Qt::Key_Home, {});
    struct KeyCase {
      const char* name;
      int key;
      Qt::KeyboardModifiers modifiers;
      QModelIndex reached;
    };
    const Qt::KeyboardModifiers toEnd = grid ? Qt::ControlModifier : Qt::NoModifier;
    const KeyCase kKeys[] = {
        {"Down", Qt::Key_Down, {}, first},
        {"Up", Qt::Key_Up, {}, first},
        {"Home", Qt::Key_Home, {}, first},
        {"Page Down", Qt::Key_PageDown, {}, FromFirstRow(make, Qt::Key_PageDown, {})},
        {"End", Qt::Key_End, toEnd, FromFirstRow(make, Qt::Key_End, toEnd)},
    };
    ASSERT_EQ(first.row(), 0);
    for (const KeyCase& k : kKeys) {
      SCOPED_TRACE(std::string(kind) + ", " + k.name);
      ListDesk d(make);
      d.window.show();
      Activate(d.window);
      d.list->setFocus();
      QTest::keyClick(d.list, Qt::Key(k.key), k.modifiers);
      const QModelIndex at = d.list->currentIndex();
      EXPECT_EQ(std::pair(at.row(), at.column()), std::pair(k.reached.row(), k.reached.column()));
      // Ctrl moves in a grid without choosing, as from any cell.
      if (k.modifiers == Qt::NoModifier) {
        EXPECT_TRUE(d.list->selectionModel()->isSelected(at));
      }
    }
    // The page below the first row and the last row are rows other than the first.
    EXPECT_GT(FromFirstRow(make, Qt::Key_PageDown, {}).row(), 1);
    EXPECT_EQ(FromFirstRow(make, Qt::Key_End, toEnd).row(), 39);
  }
}

// A list of one line, as a search that finds one record leaves it: End and Page Down choose that
// line, told once, and the keys after them act from it.
TEST(FieldFocusTest, InAListOfOneLineEndAndPageDownChooseIt) {
  for (const auto& [kind, make] : kLists) {
    for (const auto& [name, key] :
         {std::pair("End", Qt::Key_End), {"Page Down", Qt::Key_PageDown}}) {
      SCOPED_TRACE(std::string(kind) + ", " + name);
      ListDesk d(make);
      QAbstractItemModel* model = d.list->model();
      ASSERT_TRUE(model->removeRows(1, model->rowCount() - 1));
      d.window.show();
      Activate(d.window);
      d.list->setFocus();
      QSignalSpy told(d.list->selectionModel(), &QItemSelectionModel::currentChanged);
      QTest::keyClick(d.list, key);
      EXPECT_EQ(d.list->currentIndex().row(), 0);
      EXPECT_TRUE(d.list->selectionModel()->isSelected(d.list->currentIndex()));
      EXPECT_EQ(told.count(), 1);
      for (const Qt::Key after : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(d.list, after);
        EXPECT_EQ(d.list->currentIndex().row(), 0);
        EXPECT_TRUE(d.list->selectionModel()->isSelected(d.list->currentIndex()));
      }
    }
  }
}

}  // namespace
