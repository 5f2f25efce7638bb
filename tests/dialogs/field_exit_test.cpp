// A field's exit handler runs whenever the field loses the focus, also when its window closes,
// but not while the window is being destroyed: by then the window's own part is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <memory>

#include "common/ui/field_events.h"

namespace {

class TwoFields : public QDialog {
 public:
  explicit TwoFields(int& exits) {
    first = new QLineEdit(this);
    second = new QLineEdit(this);
    second->move(0, 40);
    // Reads a member of this class: after its destructor, a call here would read a dead object.
    OnFieldEvents(first, {.exit = [this, &exits] { exits += tag.size(); }});
  }
  QLineEdit* first;
  QLineEdit* second;
  QString tag = QStringLiteral("x");
};

void ShowWithTheFocusOnTheFirstField(TwoFields& w) {
  w.show();
  QApplication::setActiveWindow(&w);
  w.activateWindow();
  w.first->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(w.first->hasFocus());
}

TEST(FieldExit, RunsWhenTheFocusMovesOnOrTheWindowClosesButNotWhenItIsDestroyed) {
  int exits = 0;
  auto w = std::make_unique<TwoFields>(exits);
  ShowWithTheFocusOnTheFirstField(*w);
  w->second->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(exits, 1) << "moving on to another field";

  ShowWithTheFocusOnTheFirstField(*w);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(exits, 2) << "closing the window";

  ShowWithTheFocusOnTheFirstField(*w);
  w.reset();
  EXPECT_EQ(exits, 2) << "destroying the shown window";
}

}  // namespace
