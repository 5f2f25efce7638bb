#pragma once
// The quote editor as the quote sub-menu opens it on the year 2026, in a fresh program folder.
#include "support/document_window.h"

inline constexpr int kQuoteRecordSize = 4886;

class QuoteWindowTest : public DocumentWindowTest {
 protected:
  QuoteWindowTest()
      : DocumentWindowTest("frmPreventivi", "2026.pre", kQuoteRecordSize, QTime(9, 30)) {}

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
