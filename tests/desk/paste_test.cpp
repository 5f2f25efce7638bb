// A paste with the real keyboard and mouse on a real X server: one that would pass the field's
// limit inserts nothing, one that fits goes in whole; in a field that trims, as trimmed. A text
// copied in another program with a line break goes in up to the break, by the keys, the field's
// menu or the middle button, and no saved record holds a control character.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryFile>
#include <memory>

#include "customers/customer_record.h"
#include "planner/frm_giorno.h"
#include "real_desk.h"
#include "support/files.h"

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

// Puts `text` on the clipboard, or on the selection the middle button pastes, as another
// program does when the user copies: xclip serves it until a later text replaces it.
void CopyElsewhere(const QString& text, QClipboard::Mode mode = QClipboard::Clipboard) {
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  ASSERT_EQ(file.write(text.toUtf8()), text.toUtf8().size());
  file.close();
  const QString selection =
      mode == QClipboard::Selection ? QStringLiteral("primary") : QStringLiteral("clipboard");
  ASSERT_EQ(QProcess::execute(QStringLiteral("xclip"), {QStringLiteral("-selection"), selection,
                                                        QStringLiteral("-i"), file.fileName()}),
            0);
  ASSERT_TRUE(WaitFor([&] { return QGuiApplication::clipboard()->text(mode) == text; }))
      << "the clipboard never held " << text.toStdString();
}

// Takes the clipboard and the selection back from xclip as a test ends, so that it ends too.
struct ClipboardTakenBack {
  ~ClipboardTakenBack() {
    QGuiApplication::clipboard()->setText(QString());
    QGuiApplication::clipboard()->setText(QString(), QClipboard::Selection);
  }
};

// A right click on `field`, then a click on its menu's "Incolla".
void PasteWithTheMenu(QLineEdit* field) {
  const QPoint at = field->mapToGlobal(field->rect().center());
  Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
  Xdotool({"click", "3"});
  QMenu* menu = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->isVisible();
  })) << "no menu on "
      << field->objectName().toStdString();
  QAction* paste = nullptr;
  for (QAction* action : menu->actions())
    if (action->text().contains(QLatin1String("Incolla"))) paste = action;
  ASSERT_NE(paste, nullptr);
  const QPoint item = menu->mapToGlobal(menu->actionGeometry(paste).center());
  Xdotool({"mousemove", QString::number(item.x()), QString::number(item.y())});
  Xdotool({"click", "1"});
  ASSERT_TRUE(WaitFor([] { return !QApplication::activePopupWidget(); }));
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

// Cells copied from a spreadsheet, each with its line break, pasted with the field's menu into
// the quote's first row: the row computes as typed, 2 x 12,50 less 10 % is 22,50.
TEST_F(PasteDeskTest, CellsCopiedWithTheirLineBreakPastedWithTheMenuComputeAsTyped) {
  const ClipboardTakenBack back;
  OpenFromMainMenu("btnPreventivi");
  auto* year = component<QLineEdit>(QStringLiteral("frmMenuPreventivi"),
                                    QStringLiteral("txtAnnoPreventivi"));
  ASSERT_TRUE(WaitFor([year] { return year->hasFocus(); }));
  Xdotool({"type", "--delay", "60", "2026"});
  Xdotool({"key", "Return"});
  Xdotool({"key", "Return"});
  QWidget* editor = window(QStringLiteral("frmPreventivi"));
  ASSERT_TRUE(WaitFor([editor] { return editor->isActiveWindow(); }));
  QTest::qWait(200);
  const struct {
    const char* field;
    const char* copied;
    const char* shown;
  } cells[] = {{"txtQuant01", "2\r\n", "2"},
               {"txtPrezzo01", "12,5\n", "12,50"},
               {"txtPercSconto01", "10\n", "10"}};
  for (const auto& cell : cells) {
    auto* field = OwnComponent<QLineEdit>(editor, QString::fromLatin1(cell.field));
    ASSERT_NE(field, nullptr) << cell.field;
    CopyElsewhere(QString::fromLatin1(cell.copied));
    PasteWithTheMenu(field);
    ASSERT_TRUE(WaitFor([field] { return field->hasFocus(); }));
    Xdotool({"key", "Tab"});
    EXPECT_EQ(field->text(), QString::fromLatin1(cell.shown)) << cell.field;
  }
  ClickOn(OwnComponent<QWidget>(editor, QStringLiteral("cmdCalcola")));
  auto* amount = OwnComponent<QWidget>(editor, QStringLiteral("txtImporto01"));
  ASSERT_NE(amount, nullptr);
  EXPECT_TRUE(WaitFor([amount] { return amount->property("text").toString() == "22,50"; }))
      << amount->property("text").toString().toStdString();
}

// Two lines copied from an e-mail, pasted with Ctrl+V into the surname and with the middle
// button into the name, lines copied with the break before them into the e-mail and the mobile
// phone, and the rest of a tax code pasted with a blank in front after its start:
// each field takes the first line, the code reads as typed, and the saved card holds no byte
// below 32 in any of its fields.
TEST_F(PasteDeskTest, TwoLinesCopiedElsewhereLeaveTheirFirstLineAndNoControlCharacterStored) {
  const ClipboardTakenBack back;
  BoxAnswerer answers;
  OpenFromMainMenu("btnClienti");
  QWidget* editor = window(QStringLiteral("frmClienti"));
  ASSERT_TRUE(WaitFor([editor] { return editor->isActiveWindow(); }));
  QTest::qWait(200);
  auto* surname = OwnComponent<QLineEdit>(editor, QStringLiteral("txtCognome"));
  auto* name = OwnComponent<QLineEdit>(editor, QStringLiteral("txtNome"));
  auto* code = OwnComponent<QLineEdit>(editor, QStringLiteral("txtCodFisc"));
  ASSERT_TRUE(surname && name && code);

  CopyElsewhere(QStringLiteral("Zeta\nRossi"));
  ClickOn(surname);
  ASSERT_TRUE(WaitFor([surname] { return surname->hasFocus(); }));
  Xdotool({"key", "ctrl+v"});
  EXPECT_TRUE(WaitFor([surname] { return surname->text() == "Zeta"; }))
      << surname->text().toStdString();

  CopyElsewhere(QStringLiteral("Anna\r\nBianchi"), QClipboard::Selection);
  const QPoint at = name->mapToGlobal(name->rect().center());
  Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
  Xdotool({"click", "2"});
  EXPECT_TRUE(WaitFor([name] { return name->text() == "Anna"; })) << name->text().toStdString();

  // A line copied with the break before it, from an e-mail or a spreadsheet's empty cell.
  auto* mail = OwnComponent<QLineEdit>(editor, QStringLiteral("txtEmail"));
  auto* mobile = OwnComponent<QLineEdit>(editor, QStringLiteral("txtTelCel"));
  ASSERT_TRUE(mail && mobile);
  CopyElsewhere(QStringLiteral("\nab@x.it\n"));
  ClickOn(mail);
  ASSERT_TRUE(WaitFor([mail] { return mail->hasFocus(); }));
  Xdotool({"key", "ctrl+v"});
  EXPECT_TRUE(WaitFor([mail] { return mail->text() == "ab@x.it"; })) << mail->text().toStdString();
  CopyElsewhere(QStringLiteral(" \r\n\r\n333 1234567\r\n"), QClipboard::Selection);
  const QPoint onMobile = mobile->mapToGlobal(mobile->rect().center());
  Xdotool({"mousemove", QString::number(onMobile.x()), QString::number(onMobile.y())});
  Xdotool({"click", "2"});
  EXPECT_TRUE(WaitFor([mobile] { return mobile->text() == "333 1234567"; }))
      << mobile->text().toStdString();

  code->setText(QStringLiteral("RSSMRA80"));
  CopyElsewhere(QStringLiteral(" a01h501u"));
  ClickOn(code);
  ASSERT_TRUE(WaitFor([code] { return code->hasFocus(); }));
  Xdotool({"key", "End"});
  Xdotool({"key", "ctrl+v"});
  EXPECT_TRUE(WaitFor([code] { return code->text() == "RSSMRA80A01H501U"; }))
      << code->text().toStdString();

  ClickOn(OwnComponent<QWidget>(editor, QStringLiteral("cmdSalva")));
  ASSERT_TRUE(WaitFor([&] { return !answers.texts.isEmpty(); })) << "no box";
  EXPECT_TRUE(answers.texts.last().contains(QStringLiteral("inserit")))
      << answers.texts.last().toStdString();
  const QByteArray record = ReadFileBytes(folder.file(QStringLiteral("Clienti.pro")));
  ASSERT_EQ(record.size(), kCustomerLayout.size());
  for (int i = 0; i < kCustomerLayout.fieldCount(); ++i) {
    const int field = kCustomerLayout.offset(i);
    const QByteArray text = record.mid(field + 1, quint8(record[field]));
    for (const char byte : text)
      EXPECT_GE(quint8(byte), 32) << kCustomerLayout.field(i).name << ": " << text.toStdString();
  }
  EXPECT_TRUE(record.contains("Zeta"));
  EXPECT_TRUE(record.contains("Anna"));
  EXPECT_TRUE(record.contains("RSSMRA80A01H501U"));
  EXPECT_TRUE(record.contains("ab@x.it"));
  EXPECT_TRUE(record.contains("333 1234567"));
  EXPECT_FALSE(record.contains("Rossi") || record.contains("Bianchi"));
}

}  // namespace
