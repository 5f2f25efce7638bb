// The privacy notice: the eleven values handed over from the contract on screen, the edits'
// rules and focus mark, the printed page, and a print that fails.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/report.h"
#include "common/ui/module_frame.h"
#include "common/ui/styled_edit.h"
#include "contract_window.h"
#include "contracts/frm_privacy.h"
#include "support/result_list_driver.h"

namespace {

// Each test hands inNotice an action that works on the open notice and ends by pressing btnStampa
// or btnChiudi. Printed pages and messages are collected by the simulated desktop and checked
// after inNotice returns. Tests that need known values call fillContract first, since the notice
// takes its values from the contract on screen when it opens.
class PrivacyNoticeTest : public ContractWindowTest {
 protected:
  // Opens the notice from the editor's privacy button and runs `act` on it.
  void inNotice(const std::function<void(TfrmPrivacy&)>& act) {
    // The action is registered before the click, because the click is what opens the notice.
    WhileShown<TfrmPrivacy>(desktop, act);
    click("btnPrivacy");
  }
  // Inside this fixture the name hides the one-argument edit that the other suites use on the
  // editor's own fields.
  static QString edit(TfrmPrivacy& d, const char* name) {
    return d.findChild<QLineEdit*>(QString::fromUtf8(name))->text();
  }
  // cmdNuovo comes first so that the values land on a new contract. The customer is then set again
  // with blanks around it, to show that the notice receives it trimmed.
  void fillContract() {
    click("cmdNuovo");
    fillRequired();
    set("txtCliente", " Rossi Mario ");
    set("txtCodFisc", "RSSMRA80A01H501U");
    set("txtDataNasc", "01/01/1980");
    set("txtComuneNasc", "Napoli");
    set("txtProvNasc", "NA");
    set("txtPrivacy", "Movira Noleggi Srl");
  }
  // Reads the latest print, so a caller must first assert that there is one.
  QString printed(const char* object) const {
    return desktop.printed.back().lines(QString::fromUtf8(object)).join('\n');
  }
};

TEST_F(PrivacyNoticeTest, TheNoticeGetsElevenValuesAndPrintsThemWithoutChangingTheContract) {
  fillContract();
  // Filled before the company is corrected, so it holds the values exactly as they were handed
  // over.
  QStringList shown;
  inNotice([&](TfrmPrivacy& d) {
    EXPECT_EQ(d.windowTitle(), " Informativa sulla Privacy");
    EXPECT_EQ(d.focusWidget(), d.findChild<QPushButton*>("btnStampa"));
    for (const char* name :
         {"txtNumContratto", "txtData", "txtDitta", "txtCliente", "txtCodFisc", "txtDataNasc",
          "txtComuneNasc", "txtProvNasc", "txtPrivacy", "txtLuogoFirma", "txtDataFirma"})
      shown << edit(d, name);
    // A correction for this print only.
    d.setValue("txtDitta", "Movira Noleggi Srl - filiale Nord");
    Press(d, "btnStampa");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(shown, (QStringList{"13", "05/03/2024", "Movira Noleggi", "Rossi Mario",
                                "RSSMRA80A01H501U", "01/01/1980", "Napoli", "NA",
                                "Movira Noleggi Srl", "Roma", "05/03/2024"}));
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed.back().name, "Informativa Privacy");
  EXPECT_EQ(printed("txtCliente"), "Rossi Mario");
  EXPECT_EQ(printed("txtLuogoNasc"), "Napoli");
  EXPECT_EQ(printed("txtProvNasc"), "NA");
  EXPECT_EQ(printed("txtCodFisc"), "RSSMRA80A01H501U");
  EXPECT_EQ(printed("txtNumContratto"), "13");
  EXPECT_EQ(printed("txtDataSti"), "05/03/2024");
  EXPECT_EQ(printed("txtDitta"), "Movira Noleggi Srl - filiale Nord");
  EXPECT_EQ(printed("txtPrivacy"), "Movira Noleggi Srl");
  // The page's txtData is put together from the place and date of signing, with a comma and a full
  // stop. The contract's own date is printed as txtDataSti.
  EXPECT_EQ(printed("txtData"), "Roma, 05/03/2024.");
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(text("txtDitta"), "Movira Noleggi");  // the contract keeps its own values
}

// The separators are fixed text: an empty place, a comma and a blank, a date of blanks trimmed to
// nothing, and the full stop leave ", .".
TEST_F(PrivacyNoticeTest, EmptyPlaceAndDatePrintACommaAndAStop) {
  inNotice([](TfrmPrivacy& d) {
    d.setValue("txtLuogoFirma", "");
    d.setValue("txtDataFirma", "  ");
    Press(d, "btnStampa");
  });
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(printed("txtData"), ", .");
}

TEST_F(PrivacyNoticeTest, AFailedPrintIsReportedAndClosesTheNotice) {
  fillContract();
  desktop.printFailure = QStringLiteral("nessuna stampante");
  // Starts as true, so the test also fails if the action never runs.
  bool open = true;
  inNotice([&](TfrmPrivacy& d) {
    Press(d, "btnStampa");
    open = d.isVisible();
  });
  EXPECT_FALSE(open);
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  // The user gets this general advice; the failure text set above does not appear in it.
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: la stampa non è andata a buon fine.\n\r\n\rSi consiglia di controllare "
            "le impostazioni della stampante.");
}

TEST_F(PrivacyNoticeTest, CodesAreUpperCasedLimitsHoldAndTheFocusedEditTurnsYellow) {
  inNotice([](TfrmPrivacy& d) {
    d.show();
    // The colours follow the keyboard focus, which needs an active window.
    QApplication::setActiveWindow(&d);
    auto* code = d.findChild<QLineEdit*>("txtCodFisc");
    auto* name = d.findChild<QLineEdit*>("txtCliente");
    code->setFocus();
    // The leading blank is dropped and the letters are raised while typing, so the field can be
    // checked without leaving it.
    QTest::keyClicks(code, " rssmra");
    EXPECT_EQ(code->text(), "RSSMRA");
    EXPECT_TRUE(code->styleSheet().contains("#ffff00")) << code->styleSheet().toStdString();
    EXPECT_TRUE(name->styleSheet().contains("#f0f8ff"));
    EXPECT_TRUE(name->styleSheet().contains("#87ceeb"));
    // Enter walks the ring in tab order; the last edit leads back to the first.
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget()->objectName(), "txtDataNasc");
    EXPECT_TRUE(code->styleSheet().contains("#f0f8ff"));
    auto* last = d.findChild<QLineEdit*>("txtDataFirma");
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget()->objectName(), "txtNumContratto");
    // A name longer than 120 characters cannot be typed; a longer one handed over stays whole.
    name->setText(QString(119, 'A'));
    name->setFocus();
    // Puts the cursor at the end without a selection; typing over selected text would replace the
    // 119 letters. B then makes 120 and C is refused.
    name->end(false);
    QTest::keyClicks(name, "BC");
    EXPECT_EQ(name->text().size(), 120);
    // The limit binds the keyboard, not values set by code, so all 130 letters stay.
    d.setValue("txtCliente", QString(130, 'Z'));
    EXPECT_EQ(name->text().size(), 130);
    Press(d, "btnChiudi");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(desktop.printed.isEmpty());
}

TEST_F(PrivacyNoticeTest, TheWhitePanelShowsItsTitlesInOneLineAndAContractIcon) {
  inNotice([](TfrmPrivacy& d) {
    d.show();
    QApplication::processEvents();
    for (const char* name : {"imgTitolo01", "imgTitolo02"}) {
      auto* title = d.findChild<QLabel*>(QString::fromUtf8(name));
      ASSERT_NE(title, nullptr) << name;
      // The text's width in the label's own font must fit the room inside its margins, otherwise
      // the title would be cut or wrapped.
      EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()),
                title->contentsRect().width())
          << name;
    }
    auto* icon = d.findChild<QLabel*>("imgContratto");
    ASSERT_NE(icon, nullptr);
    // As a pixmap holds it: premultiplied.
    const auto held = [](const QImage& image) {
      // Premultiplying can change the colours of partly transparent pixels slightly, so both
      // images go through the same format before they are compared.
      return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    EXPECT_TRUE(held(icon->pixmap().toImage()) == held(QImage(PicturePath("sez_contratto"))));
    Press(d, "btnChiudi");
  });
}

}  // namespace
