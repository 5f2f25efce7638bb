// A paste with the real keyboard on a real X server: one that would pass the field's limit
// inserts nothing, one that fits goes in whole.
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

TEST_F(PasteDeskTest, ATaxCodeWithABlankInFrontLeavesTheCustomersFieldAsItWas) {
  OpenFromMainMenu("btnClienti");
  QWidget* editor = window(QStringLiteral("frmClienti"));
  ASSERT_TRUE(WaitFor([editor] { return editor->isActiveWindow(); }));
  QTest::qWait(200);  // until the window manager has left it in its place
  auto* code = OwnComponent<QLineEdit>(editor, QStringLiteral("txtCodFisc"));
  ASSERT_NE(code, nullptr);
  PasteInto(code, QStringLiteral(" rssmra80a01h501u"));
  EXPECT_EQ(code->text(), QString());
  // Without the blank it fits, and goes in upper-cased as typed text does.
  PasteInto(code, QStringLiteral("rssmra80a01h501u"));
  EXPECT_EQ(code->text(), QStringLiteral("RSSMRA80A01H501U"));
}

}  // namespace
