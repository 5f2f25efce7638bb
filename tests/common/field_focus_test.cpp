// Where the program puts the focus, what the user types replaces the field's text; where the
// user put it (a click, a window brought back to the front), the caret stays. A combo with no
// chosen item opens its list with no row marked.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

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
}

}  // namespace
