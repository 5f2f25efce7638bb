#pragma once
// The customer finder and the call-back list as the customer editor and the other callers open
// them, driven through their components while the fake desktop runs them.
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "customer_archive.h"
#include "customers/customer_window.h"
#include "customers/frm_ricontatta.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_flotta.h"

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

class FinderTest : public CustomerWindowTest {
 protected:
  // Opens the finder as a caller with `tag` does; `act` drives it while it is shown.
  void runFinder(const QString& tag, const std::function<void(TfrmTrovaClienti&)>& act) {
    whileShown<TfrmTrovaClienti>(act);
    ShowOnDemand<TfrmTrovaClienti>(w, [&](TfrmTrovaClienti& f) { f.lblMemory()->setText(tag); });
    desktop.onModal = nullptr;
  }
  // The next window run modally is handed to `act` as W.
  template <class W>
  void whileShown(const std::function<void(W&)>& act) {
    desktop.onModal = [act](QDialog& shown) {
      auto* window = dynamic_cast<W*>(&shown);
      ASSERT_NE(window, nullptr) << shown.objectName().toStdString();
      QApplication::setActiveWindow(window);
      QApplication::processEvents();
      act(*window);
    };
  }
  // Searches everything and double-clicks the line of `surname`.
  void pickSurname(const QString& tag, const QString& surname) {
    runFinder(tag, [&](TfrmTrovaClienti& f) {
      Search(f);
      const QStringList lines = Lines(f);
      int row = -1;
      for (int i = 0; i < lines.size() && row < 0; ++i)
        if (lines[i].startsWith(surname + QLatin1Char(' '))) row = i;
      ASSERT_GE(row, 0) << surname.toStdString() << " in " << Lines(f).join("|").toStdString();
      DoubleClick(f, row);
      EXPECT_FALSE(f.isVisible());
    });
  }
};
