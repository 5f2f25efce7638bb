// The year panel: a four-digit year names its file beside the program and opens the form; any
// other length is refused; opening touches no file; the first command that reads creates it.
#include <QFile>

#include "contract_window.h"

namespace {

// The fixture has already opened 2024, so a test that looks at the panel first calls reopen, which
// hides and shows the window again. It then opens a year or uses the panel's controls, and reads
// the caption, the file path, the focus and which of the two panels is visible. The caption alone
// belongs to the year panel; an open year is appended to it.
const QString kCaption = QStringLiteral(" Movira 4.0 - Contratti di autonoleggio senza conducente");
const QString kFourDigits =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

class YearPanelTest : public ContractWindowTest {
 protected:
  // Both halves matter: the panel and the form replace each other and must not show together.
  bool onYearPanel() { return part("panAvvio")->isVisible() && !part("panContainer")->isVisible(); }
};

TEST_F(YearPanelTest, ShowingTheWindowStartsOnTheYearPanelWithTheCurrentYear) {
  reopen();
  EXPECT_TRUE(onYearPanel());
  EXPECT_EQ(editorWindow->windowTitle(), kCaption);
  EXPECT_EQ(text("txtAnno"), "2024");
  EXPECT_EQ(focusedName(), "txtAnno");
  EXPECT_EQ(text("lblApri"), "Indicare l'anno solare e premere Apri.");
  // The path of the year opened before stays.
  EXPECT_EQ(text("lblFile"), folder.file("2024.nsc"));
}

TEST_F(YearPanelTest, FourDigitsNameTheYearsFileAndOpenTheForm) {
  // The extremes show that the number of digits decides, not whether the year is plausible.
  for (const char* year : {"2023", "0000", "9999"}) {
    SCOPED_TRACE(year);
    reopen();
    openYear(QString::fromUtf8(year));
    EXPECT_EQ(text("lblFile"), folder.file(QString::fromUtf8(year) + ".nsc"));
    EXPECT_EQ(editorWindow->windowTitle(), kCaption + " anno " + year);
    EXPECT_FALSE(part("panAvvio")->isVisible());
    EXPECT_TRUE(part("panContainer")->isVisible());
    EXPECT_EQ(focusedName(), "txtCliente");
    // Opening a year creates nothing.
    EXPECT_FALSE(QFile::exists(folder.file(QString::fromUtf8(year) + ".nsc")));
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(YearPanelTest, AnyOtherLengthIsRefusedAndChangesNothing) {
  for (const char* year : {"202", "", "20245"}) {
    SCOPED_TRACE(year);
    reopen();
    desktop.messages.clear();
    set("txtAnno", QString::fromUtf8(year));
    // Moves the focus off the year, so its return there is the work of the refusal.
    part("btnApri")->setFocus();
    click("btnApri");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
    EXPECT_EQ(desktop.messages[0].text, kFourDigits);
    EXPECT_TRUE(onYearPanel());
    EXPECT_EQ(focusedName(), "txtAnno");
    EXPECT_EQ(editorWindow->windowTitle(), kCaption);
    EXPECT_EQ(text("lblFile"), folder.file("2024.nsc"));
  }
}

TEST_F(YearPanelTest, TypingTakesFourDigitsAndEnterMovesToApri) {
  reopen();
  focusEmpty("txtAnno");
  // The letter and the slash are dropped, 2, 0, 2 and 3 fill the field, and the 5 is refused as a
  // fifth digit.
  type("20a2/35");
  EXPECT_EQ(text("txtAnno"), "2023");
  press(Qt::Key_Return);
  EXPECT_EQ(focusedName(), "btnApri");
}

TEST_F(YearPanelTest, FirstNavigationCreatesTheEmptyFileAndSaysSo) {
  reopen();
  openYear("2031");
  click("cmdPrimo");
  EXPECT_EQ(ReadFileBytes(folder.file("2031.nsc")), QByteArray());
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Info);
  EXPECT_EQ(desktop.messages[0].text, EmptyArchiveNotice);
}

// The note is set after the save and so was never stored, yet it must go too. The company stays,
// ready for the next contract, and the position is empty because no record is shown.
TEST_F(YearPanelTest, NewYearClearsTheFormButKeepsTheHeader) {
  saveNew("Rossi Mario");
  set("txtNote", "appunto");
  click("cmdEsci");
  reopen();
  openYear("2025");
  EXPECT_EQ(text("txtCliente"), "");
  EXPECT_EQ(text("txtNote"), "");
  EXPECT_EQ(text("txtImporto"), "0,00");
  EXPECT_EQ(position(), "");
  EXPECT_EQ(text("txtDitta"), "Movira Noleggi");
}

TEST_F(YearPanelTest, HelpAndExitImagesOfThePanel) {
  reopen();
  // Help is tried first, because the exit image leaves the editor for the main menu.
  click("imgGuida");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmGuida"});
  click("imgEsci");
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

}  // namespace
