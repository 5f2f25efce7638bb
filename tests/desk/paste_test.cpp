// A paste with the real keyboard on a real X server: one that would pass the field's limit
// inserts nothing, one that fits goes in whole; in a field that trims, as trimmed.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <memory>

#include "planner/frm_giorno.h"
#include "real_desk.h"

namespace {

using PasteDeskTest = RealDeskTest;

// Puts `text` on the clipboard, clicks `field` and pastes with Ctrl+V.
void PasteInto(QLineEdit* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  ClickOn(field);
  ASSERT_TRUE(WaitFor([field] { return field->hasFocus(); }))
      << field->objectName().toStdString() << " never had the focus";
  Xdotool({"key", "ctrl+v"});
  QTest::qWait(100);
}

TEST_F(PasteDeskTest, ABookingPastedPastFiftyCharactersInsertsNothing) {
  TfrmGiorno day(window(QStringLiteral("frmPlanning")));
  day.show();
  auto* booking = OwnComponent<QLineEdit>(&day, QStringLiteral("txtPrenotazione"));
  ASSERT_NE(booking, nullptr);
  const QString withPhone =
      QStringLiteral("Cliente Aaaaaaaaaa Bbbbbbbbbb Cccccccccc Dddddddddd 12345");
  ASSERT_EQ(withPhone.size(), 57);
  PasteInto(booking, withPhone);
  EXPECT_EQ(booking->text(), QString());
  PasteInto(booking, withPhone.left(50));
  EXPECT_EQ(booking->text(), withPhone.left(50));
}

// A code copied from an e-mail or a spreadsheet cell brings blanks or a line break at its ends:
// the fields that trim take it as typing it gives.
TEST_F(PasteDeskTest, ACodeCopiedWithBlanksOrALineBreakAroundLandsTrimmed) {
  OpenFromMainMenu("btnClienti");
  QWidget* editor = window(QStringLiteral("frmClienti"));
  ASSERT_TRUE(WaitFor([editor] { return editor->isActiveWindow(); }));
  QTest::qWait(200);  // until the window manager has left it in its place
  auto* code = OwnComponent<QLineEdit>(editor, QStringLiteral("txtCodFisc"));
  ASSERT_NE(code, nullptr);
  for (const QString& copied :
       {QStringLiteral(" rssmra80a01h501u "), QStringLiteral("RSSMRA80A01H501U\n"),
        QStringLiteral("\trssmra80a01h501u\r\n")}) {
    code->clear();
    PasteInto(code, copied);
    EXPECT_EQ(code->text(), QStringLiteral("RSSMRA80A01H501U")) << copied.toStdString();
  }
  // One character more than fits, trimmed, is refused whole.
  code->clear();
  PasteInto(code, QStringLiteral(" rssmra80a01h501ux "));
  EXPECT_EQ(code->text(), QString());

  OpenFromMainMenu("btnTariffario");
  QWidget* menu = window(QStringLiteral("frmMenuTariffario"));
  ASSERT_TRUE(WaitFor([menu] { return menu->isActiveWindow(); }));
  QTest::qWait(200);
  ClickOn(OwnComponent<QWidget>(menu, QStringLiteral("btnTariffario")));
  QWidget* rates = window(QStringLiteral("frmTariffario"));
  ASSERT_TRUE(WaitFor([rates] { return rates->isActiveWindow(); }));
  QTest::qWait(200);
  auto* iban = OwnComponent<QLineEdit>(rates, QStringLiteral("txtIban"));
  ASSERT_NE(iban, nullptr);
  iban->clear();
  PasteInto(iban, QStringLiteral(" IT60X0542811101000000123456 "));
  EXPECT_EQ(iban->text(), QStringLiteral("IT60X0542811101000000123456"));
}

}  // namespace
