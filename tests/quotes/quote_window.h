#pragma once
// The quote editor as the quote sub-menu opens it on the year 2026, in a fresh program folder.
#include <QDateTime>

#include "common/clock.h"
#include "common/program_folder.h"
#include "support/editor_window.h"

inline constexpr int kQuoteRecordSize = 4886;

class QuoteWindowTest : public EditorWindowTest {
 protected:
  QuoteWindowTest() : EditorWindowTest("frmPreventivi", "2026.pre", kQuoteRecordSize) {}

  void SetUp() override {
    SetClock([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 30)); });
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
  // Fills a row by code, as an import or a loaded quote does.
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
  int visiblePage() {
    int shown = 0;
    for (int p = 1; p <= 6; ++p)
      if (!part(QStringLiteral("grpPage%1").arg(p, 2, 10, QLatin1Char('0')))->isHidden()) {
        EXPECT_EQ(shown, 0) << "two pages in view";
        shown = p;
      }
    return shown;
  }
};
