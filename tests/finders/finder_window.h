#pragma once
// The customer finder and the call-back list as the customer editor and the other callers open
// them, driven through their components while the fake desktop runs them.
#include <functional>

#include "customer_archive.h"
#include "customers/customer_window.h"
#include "customers/frm_ricontatta.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_flotta.h"
#include "support/result_list_driver.h"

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
    WhileShown<W>(desktop, act);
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
