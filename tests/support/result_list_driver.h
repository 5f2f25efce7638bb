#pragma once
// The finders and list windows driven through their components while the fake desktop runs
// them, and stand-ins for the windows that receive a pick.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "common/ui/result_list_window.h"
#include "support/fake_desktop.h"

template <class C = QWidget>
C* Part(QWidget& window, const char* name) {
  C* c = window.findChild<C*>(QString::fromUtf8(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

inline QStringList Lines(ResultListWindow& w) {
  QStringList lines;
  const QAbstractItemModel* model = w.list()->model();
  for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
  return lines;
}

// Fills the criteria and clicks "Cerca" with the mouse.
inline void Search(FinderWindow& f,
                   std::initializer_list<std::pair<const char*, QString>> criteria = {}) {
  for (const auto& [edit, text] : criteria) Part<QLineEdit>(f, edit)->setText(text);
  QTest::mouseClick(Part<QPushButton>(f, "btnCerca"), Qt::LeftButton);
}

inline void Press(QWidget& w, const char* button) {
  QTest::mouseClick(Part<QPushButton>(w, button), Qt::LeftButton);
}

// A double click on the line in `row` of the list.
inline void DoubleClick(ResultListWindow& w, int row) {
  QListView* list = w.list();
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  ASSERT_TRUE(rect.isValid()) << "row " << row;
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, rect.center().y()));
}

// A finder's criterion: its edit, its title and title label, its highlight.
struct CriterionPlace {
  const char* edit;
  const char* title;
  const char* titleLabel;
  const char* highlight;
};

// The criteria panel as it opens: each criterion empty under its title, only the first one
// (which has the focus) highlighted.
inline void ExpectCriteriaAtStart(QWidget& f, std::span<const CriterionPlace> criteria) {
  for (const CriterionPlace& c : criteria) {
    EXPECT_EQ(Part<QLabel>(f, c.titleLabel)->text(), QString::fromUtf8(c.title));
    EXPECT_TRUE(Part<QLineEdit>(f, c.edit)->text().isEmpty());
    EXPECT_EQ(Part(f, c.highlight)->isVisible(), c.highlight == criteria[0].highlight)
        << c.highlight;
  }
}

// Enter moves the focus and the highlight from each criterion to the next, from the last back
// to the first.
inline void ExpectEnterRing(QWidget& f, std::span<const CriterionPlace> criteria) {
  const std::size_t n = criteria.size();
  QWidget* at = Part(f, criteria[0].edit);
  at->setFocus();
  for (std::size_t i = 1; i <= n; ++i) {
    QTest::keyClick(at, Qt::Key_Return);
    const CriterionPlace& next = criteria[i % n];
    EXPECT_EQ(QApplication::focusWidget(), Part(f, next.edit)) << "after " << criteria[i - 1].edit;
    EXPECT_TRUE(Part(f, next.highlight)->isVisible());
    EXPECT_FALSE(Part(f, criteria[i - 1].highlight)->isVisible());
    at = QApplication::focusWidget();
  }
}

// The next window that `desktop` runs modally is handed to `act` as W.
template <class W>
void WhileShown(FakeDesktop& desktop, const std::function<void(W&)>& act) {
  desktop.onModal = [act](QDialog& shown) {
    auto* window = dynamic_cast<W*>(&shown);
    ASSERT_NE(window, nullptr) << shown.objectName().toStdString();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    act(*window);
  };
}

inline const QString kUntouched = QStringLiteral("prima");

// A module window in place of a real one, with the given edits and combo edits, each holding
// kUntouched; the combos have their second item selected.
class StandInWindow : public ModuleWindow {
 public:
  StandInWindow(const QString& name, const QStringList& edits, const QStringList& combos)
      : ModuleWindow(name, name) {
    for (const QString& e : edits) {
      auto* edit = new QLineEdit(kUntouched, this);
      edit->setObjectName(e);
    }
    for (const QString& c : combos) {
      auto* combo = new QComboBox(this);
      combo->setObjectName(c);
      combo->setEditable(true);
      combo->addItems({"AG", "AL", "AN"});
      combo->setCurrentIndex(1);
      combo->setEditText(kUntouched);
    }
  }
  // Every component's text.
  std::map<QString, QString> texts() const {
    std::map<QString, QString> all;
    for (const QLineEdit* e : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
      all[e->objectName()] = e->text();
    for (const QComboBox* c : findChildren<QComboBox*>()) all[c->objectName()] = c->currentText();
    return all;
  }
  bool combosKeepTheirItem() const {
    for (const QComboBox* c : findChildren<QComboBox*>())
      if (c->currentIndex() != 1) return false;
    return true;
  }
};

// A window that a picker writes into, as its stand-in has it.
struct StandInTarget {
  const char* window;
  QStringList edits;
  QStringList combos;
};
using StandIns = std::map<QString, std::unique_ptr<StandInWindow>>;
using Writes = std::map<QString, QString>;

// Fresh stand-ins for the targets, in place of the real windows.
inline void RenewStandIns(StandIns& standIns, std::span<const StandInTarget> targets) {
  standIns.clear();
  for (const StandInTarget& t : targets)
    standIns[t.window] = std::make_unique<StandInWindow>(t.window, t.edits, t.combos);
}

// After a pick with `tag`: the stand-in `window` (nullptr for none) shows `writes`, every other
// component of every stand-in is untouched and every combo keeps its item.
inline void ExpectOnlyWritten(const StandIns& standIns, const char* window, const Writes& writes,
                              const char* tag) {
  for (const auto& [name, standIn] : standIns) {
    for (const auto& [component, text] : standIn->texts()) {
      const bool written = window && name == window && writes.count(component);
      EXPECT_EQ(text, written ? writes.at(component) : kUntouched)
          << "tag \"" << tag << "\", " << name.toStdString() << "." << component.toStdString();
    }
    EXPECT_TRUE(standIn->combosKeepTheirItem()) << name.toStdString();
  }
  if (window) {
    // Every designed component exists in the stand-in: none was left out.
    for (const auto& [component, text] : writes)
      EXPECT_EQ(standIns.at(window)->texts().count(component), 1u) << component.toStdString();
  }
}
