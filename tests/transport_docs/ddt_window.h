#pragma once
// The transport-document editor as its sub-menu opens it on the year 2026, in a fresh program
// folder, with the clock held at 5 March 2026, 9:30.
#include <QDateTime>

#include "common/clock.h"
#include "common/program_folder.h"
#include "support/editor_window.h"

inline constexpr int kDdtRecordSize = 4957;

class DdtWindowTest : public EditorWindowTest {
 protected:
  DdtWindowTest() : EditorWindowTest("frmDDT", "2026.ddt", kDdtRecordSize) {}

  void SetUp() override {
    SetClock([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 5)); });
    EditorWindowTest::SetUp();
    set("lblFile", archivePath());
    desktop.messages.clear();
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    SetClock({});
  }

  static QString Row(const char* prefix, int row) {
    return QString::fromUtf8(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
  }
  void setRow(int row, const QString& quantity, const QString& price,
              const QString& discount = QString()) {
    set(Row("txtQuant", row), quantity);
    set(Row("txtPrezzo", row), price);
    set(Row("txtPercSconto", row), discount);
  }
  QStringList totals() {
    return {text("txtTotImponibile"), text("txtTotImposta"), text("txtTotIva"),
            text("txtTotEsente"), text("txtTotFattura")};
  }
};
