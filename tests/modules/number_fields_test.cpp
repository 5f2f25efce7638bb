// Every number and amount field reads its text skipping the blanks and control characters at
// its ends: a number copied from a spreadsheet cell (followed by a line break) or set with a tab
// after it reads as the number, in every window, and the documents' rows compute with it.
#include <QFocusEvent>
#include <QTest>
#include <functional>

#include "common/ui/field_rules.h"
#include "support/document_window.h"
#include "support/paste.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using NumberFieldsTest = WindowSetTest;

bool ReadsANumber(ExitRule rule) {
  switch (rule) {
    case ExitRule::DigitsOrZero:
    case ExitRule::Amount:
    case ExitRule::AmountTwoDecimals:
    case ExitRule::WholeNumber:
    case ExitRule::Number:
    case ExitRule::RowPrice:
      return true;
    default:
      return false;
  }
}

constexpr TextWayCase kWays[] = {{TextWay::Set, "set by the program"},
                                 {TextWay::Menu, "the menu's Incolla"},
                                 {TextWay::Drop, "a drop"}};

// The field emptied, `text` put in the case's way, then left with Tab: what its exit rule makes
// of it.
QString AfterLeaving(QLineEdit* edit, TextWay way, const QString& text) {
  edit->clear();
  BringIn(edit, way, text);
  QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(FieldOf(edit), &leaving);
  return edit->text();
}

TEST_F(NumberFieldsTest, ANumberFollowedByALineBreakOrATabReadsAsTheNumber) {
  QStringList faults;
  QStringList walked;
  ForEveryWindow([&](QWidget* window) {
    window->ensurePolished();
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
      if (edit->window() != window || edit->isReadOnly() ||
          !ReadsANumber(ExitRuleOf(FieldOf(edit))))
        continue;
      const QString name = window->objectName() + QLatin1Char('.') + FieldOf(edit)->objectName();
      walked << name;
      for (const TextWayCase& w : kWays) {
        const QString alone = AfterLeaving(edit, w.way, QStringLiteral("12,5"));
        // The number itself, as the program sets it (a whole-number field rounds it, the
        // kilometres per litre take digits only); a paste may not fit a short field.
        if (w.way == TextWay::Set && alone != "12,50" && alone != "12,5" && alone != "13" &&
            alone != "0")
          faults << name + QStringLiteral(": \"12,5\" gives \"%1\"").arg(alone);
        for (const char* after : {"\n", "\r\n", "\t"}) {
          const QString shown = AfterLeaving(edit, w.way, QStringLiteral("12,5") + after);
          if (shown != alone)
            faults << name + QStringLiteral(", ") + QLatin1String(w.name) +
                          QStringLiteral(": \"%1\", without what follows \"%2\"")
                              .arg(shown.toHtmlEscaped(), alone);
        }
      }
    }
  });
  // The rows' quantities, prices and discounts, the VAT rates, the amounts of the fines, the
  // contracts, the rates and the warehouse.
  EXPECT_GE(walked.size(), 190) << walked.join(' ').toStdString();
  for (const char* name :
       {"frmPreventivi.txtPrezzo01", "frmPreventivi.txtQuant01", "frmPreventivi.txtPercSconto01",
        "frmPreventivi.txtPercIva", "frmDDT.txtPrezzo01", "frmAliquoteIva.txtIva01"})
    EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name;
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A row pasted cell by cell from a spreadsheet with the field's menu, each cell followed by its
// line break (or a tab), then "Calcola": 2 x 12,50 less 10 % is 22,50.
struct Document {
  const char* window;
  const char* archive;
};

class DocumentRowPasteTest : public DocumentWindowTest,
                             public ::testing::WithParamInterface<Document> {
 protected:
  DocumentRowPasteTest()
      : DocumentWindowTest(GetParam().window, GetParam().archive, 0, QTime(9, 30)) {}

  // Into `field` with its menu, then Tab, as the user goes from cell to cell.
  void pasteAndLeave(const QString& field, const QString& text) {
    QLineEdit* e = edit(field);
    e->clear();
    e->setFocus();
    ASSERT_TRUE(PasteWithMenu(e, text)) << field.toStdString();
    press(Qt::Key_Tab);
  }
};

TEST_P(DocumentRowPasteTest, ARowPastedFromASpreadsheetComputesAsTyped) {
  for (const char* after : {"\n", "\r\n", "\t"}) {
    SCOPED_TRACE(QString::fromLatin1(after).toHtmlEscaped().toStdString());
    click("cmdNuovo");
    pasteAndLeave("txtPercIva", QStringLiteral("7,25") + after);
    pasteAndLeave("txtQuant01", QStringLiteral("2") + after);
    pasteAndLeave("txtPrezzo01", QStringLiteral("12,5") + after);
    pasteAndLeave("txtPercSconto01", QStringLiteral("10") + after);
    EXPECT_EQ(text("txtPercIva"), "7,25");
    EXPECT_EQ(text("txtQuant01"), "2");
    EXPECT_EQ(text("txtPrezzo01"), "12,50");
    EXPECT_EQ(text("txtPercSconto01"), "10");
    click("cmdCalcola");
    EXPECT_EQ(text("txtImporto01"), "22,50");
    EXPECT_EQ(text("txtTotImponibile"), "22,50");
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentRowPasteTest,
                         ::testing::Values(Document{"frmPreventivi", "2026.pre"},
                                           Document{"frmDDT", "2026.ddt"}));

}  // namespace
