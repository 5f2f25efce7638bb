#pragma once
// A document editor (quotes, transport documents) as its sub-menu opens it on the year 2026,
// in a fresh program folder, with the clock held on 5 March 2026 at `time`; helpers to fill the
// rows and read the totals.
#include <QDateTime>

#include "common/clock.h"
#include "common/program_folder.h"
#include "support/editor_window.h"

class DocumentWindowTest : public EditorWindowTest {
 protected:
  DocumentWindowTest(const char* windowName, const char* archiveName, int recordSize, QTime time)
      : EditorWindowTest(windowName, archiveName, recordSize), time_(time) {}

  void SetUp() override {
    SetClock([time = time_] { return QDateTime(QDate(2026, 3, 5), time); });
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
  // Fills a row by code, as an import or a loaded document does.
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

 private:
  QTime time_;
};
